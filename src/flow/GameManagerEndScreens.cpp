// End-screen hand-over, interstitial ads and the back key.
#include "flow/GameManager.h"
#include "flow/LevelHud.h"
#include "platform/ads/AdSdk.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "runners/AnimationFunction.h"
#include "runners/Enemy.h"
#include "runners/PlayerController.h"
#include "services/SendEventAnalytics.h"

namespace {

// The first back-key frame quits, in every state.
constexpr int kBackKeyFramesToQuit = 1;

// Hides the ground ring of a runner, carried by its model (the first child).
void HideRing(const engine::Component& runner) {
    const engine::Transform* root = runner.transform();
    // GetChild(0) needs at least one child, so a runner without a model is left as it is.
    if (root->childCount() == 0) return;
    const auto* model = root->GetChild(0)->gameObject()->GetComponent<AnimationFunction>();
    if (model && model->transformCircle) model->transformCircle->gameObject()->SetActive(false);
}

}  // namespace

void GameManager::Update() {
    if (engine::Input::GetBackKeyDown()) {
        ++countQuit;
        if (countQuit >= kBackKeyFramesToQuit) engine::Application::Quit();
    }
    // Runs again on each frame for as long as checkZoomCam stays set.
    if (checkZoomCam) DelayZoomOut();
}

// GameWin schedules this through Invoke, so it runs after the win animation has had its two
// seconds.
void GameManager::ShowGameWin() {
    HideRunnerMarkers();
    ShowInterstitial();
    if (LevelHud* ui = LevelHud::Current()) ui->ShowGameWin();
}

void GameManager::ShowGameOver() {
    HideRunnerMarkers();
    ShowInterstitial();
    if (LevelHud* ui = LevelHud::Current()) ui->ShowGameOver();
}

// Enemies are reached through enemys, so one that removeEnermy0 has already dropped keeps its ring
// as it was.
void GameManager::HideRunnerMarkers() {
    if (playerController) {
        if (playerController->objHp) playerController->objHp->SetActive(false);
        HideRing(*playerController);
    }
    ForEachEnemy([](Enemy& enemy) { HideRing(enemy); });
}

// GameStart calls this, which gives the ad the length of the run to load before an end screen asks
// for it.
void GameManager::LoadInterstitial() {
    SendEventAnalytics::Send_AdEvent("fullads_request");
    engine::AdSdk::Instance().LoadInterstitial();
}

void GameManager::ShowInterstitial() {
    engine::AdSdk& ads = engine::AdSdk::Instance();
    // Readiness is tested at show time, so the success event means an ad was ready when the level
    // ended, not when its load finished. Without one, nothing is shown and the caller goes
    // straight on to its end screen.
    if (ads.IsInterstitialReady()) {
        SendEventAnalytics::Send_AdEvent("fullads_request_success");
        ads.ShowInterstitial();
    } else {
        SendEventAnalytics::Send_AdEvent("fullads_request_failed");
        engine::Log::Info("rewrad inter not available");
    }
}
