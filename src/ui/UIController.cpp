#include "ui/UIController.h"

#include "flow/GameManager.h"
#include "platform/log/Log.h"
#include "platform/time/Time.h"
#include "runners/PlayerController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace {

// The start sequence: the mission banner's 3-2-1, its slide out, the start scene's exit, and the
// camera's zoom-out before the runners are let go.
constexpr float kBannerSeconds = 3.0f;
constexpr float kHideStartSceneSeconds = 0.1f;
constexpr float kZoomOutDelaySeconds = 1.0f;
constexpr float kReleaseDelaySeconds = 0.5f;

constexpr size_t kTimeColourCount = 5;

// The bar's colour for a fill: none at exactly 0.8, where the colour is left as it was.
std::optional<size_t> TimeColourIndex(float fill) {
    if (fill > 0.8f) return 0;
    if (fill >= 0.6f && fill < 0.8f) return 1;
    if (fill >= 0.4f && fill < 0.6f) return 2;
    if (fill >= 0.2f && fill < 0.4f) return 3;
    if (fill < 0.2f) return 4;
    return std::nullopt;
}

std::string FormatTimeLeft(float seconds) {
    const float t = std::max(seconds, 0.0f);
    const int minutes = static_cast<int>(std::floor(t / 60.0f));
    const int wholeSeconds = static_cast<int>(std::floor(t)) % 60;
    const int hundredths = static_cast<int>(std::floor(std::fmod(t * 100.0f, 100.0f)));
    return fmt::format("{:02}:{:02}.{:02}", minutes, wholeSeconds, hundredths);
}

}  // namespace

void UIController::Update() { loadTimePlay(); }

void UIController::GameStart() {
    engine::Log::Info("Ui GameStart ");
    if (PlayerController* player = PlayerController::Instance) player->PlayAnimMode();
    tempTimePlay = timePlay;
    if (fillTime && !colorsChange.empty()) fillTime->color = colorsChange.front();
    if (txtTime) txtTime->text = FormatTimeLeft(timePlay);
    if (UIPlayGame) UIPlayGame->SetActive(true);
    StartCoroutine(hideModeAfterDelay());
}

engine::Coroutine UIController::hideModeAfterDelay() {
    co_await engine::WaitForSeconds(kBannerSeconds);
    if (PlayerController* player = PlayerController::Instance) player->StopDelayAnimIdel2();
    co_await engine::WaitForSeconds(kHideStartSceneSeconds);  // the start scene leaves here
    co_await engine::WaitForSeconds(kZoomOutDelaySeconds);
    GameManager* manager = GameManager::Instance();
    if (!manager) {
        engine::Log::Info("UIController: no GameManager; the level cannot start");
        co_return;
    }
    manager->CamZoomOut();
    co_await engine::WaitForSeconds(kReleaseDelaySeconds);
    manager->GameStart();
}

void UIController::loadTimePlay() {
    GameManager* manager = GameManager::Instance();
    if (!_isTime || !manager || manager->gameState != GameState::GameStart) return;
    if (timePlay <= 0) {
        if (txtTime) txtTime->text = "00:00:00";
        if (PlayerController* player = PlayerController::Instance) player->playAnimDie();
        manager->timeUp = true;
        manager->GameOver();
        return;
    }
    if (tempTimePlay > 0) ShowTimeBar(timePlay / tempTimePlay);
    timePlay -= engine::Time::deltaTime;
    if (txtTime) txtTime->text = FormatTimeLeft(timePlay);
}

void UIController::ShowTimeBar(float fill) {
    if (!fillTime) return;
    fillTime->fillAmount = fill;
    const std::optional<size_t> colour = TimeColourIndex(fill);
    if (!colour) return;
    if (*colour < colorsChange.size()) {
        fillTime->color = colorsChange[*colour];
    } else {
        warn_("UIController: colorsChange has {} of the {} timer colours; the bar keeps its colour",
              colorsChange.size(), kTimeColourCount);
    }
}

// The HUD has no gem counter to fly to yet.
void UIController::StarFly(const engine::Vector3& /*worldPosition*/) {}

void UIController::ShowGameWin() {}
void UIController::ShowGameOver() {}
