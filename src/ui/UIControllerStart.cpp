// The start of a level: mission banner and 3-2-1, camera zoom-out, guide text, then the run.
#include "flow/GameManager.h"
#include "platform/log/Log.h"
#include "runners/PlayerController.h"
#include "ui/UIController.h"
#include "ui/motion/UIAnimations.h"

namespace {

// These are positions among the children of startScene, so reordering those children in the scene
// means changing the numbers here.
constexpr int kCatchBannerChild = 0;
constexpr int kGemsBannerChild = 1;
constexpr int kCountDownChild = 2;  // shown in both missions
constexpr float kBannerInSeconds = 1.0f;
// Local x the banner slides out to; its y and z stay as they are.
constexpr float kBannerOutX = 1400.0f;
constexpr float kBannerOutSeconds = 1.0f;
// 3 s of banner and countdown, 0.1 s, the start scene goes, 1 s, the zoom-out, 0.5 s, the run:
// the level clock starts 4.6 s after the play button.
constexpr float kBannerSeconds = 3.0f;
constexpr float kHideStartSceneSeconds = 0.1f;
constexpr float kZoomOutDelaySeconds = 1.0f;
constexpr float kReleaseDelaySeconds = 0.5f;
constexpr float kGuideSeconds = 3.0f;

// Gives null when the parent has too few children, so callers test the result and a start scene
// without a banner does not stop the level.
engine::GameObject* ChildOf(const engine::GameObject& parent, int index) {
    const engine::Transform* t = parent.transform();
    return index < static_cast<int>(t->childCount()) ? t->GetChild(index)->gameObject() : nullptr;
}

}  // namespace

// Only prepares the HUD and starts the opening sequence. The run itself begins when
// hideModeAfterDelay calls the manager's GameStart at the end of its waits.
void UIController::GameStart() {
    engine::Log::Info("Ui GameStart ");
    ShowStartingScene();
    tempTimePlay = timePlay;
    if (fillTime && !colorsChange.empty()) fillTime->color = colorsChange.front();
    // The full time shows while the start sequence runs.
    if (txtTime) txtTime->text = FormatTimeLeft(timePlay);
    if (panelUIMain) panelUIMain->SetActive(false);
    if (UIPlayGame) UIPlayGame->SetActive(true);
    if (UIDiamond) UIDiamond->SetActive(true);
    const GameManager* manager = GameManager::Instance();
    // Row 0 is the layout for two gems, so a level with five gems uses row 3. The size is cast to
    // int before the subtraction: an empty list gives -2, which LoadUiDiamondGamePlay rejects,
    // rather than a huge unsigned number.
    if (manager && !manager->isMapChase) LoadUiDiamondGamePlay(static_cast<int>(manager->listsDiamond->size()) - 2);
}

void UIController::ShowStartingScene() {
    if (PlayerController* player = PlayerController::Instance) player->PlayAnimMode();
    const GameManager* manager = GameManager::Instance();
    // With no manager the gem banner is chosen.
    const bool catchMission = manager && manager->isMapChase;
    engine::Ref<UIAnimations> banner;
    if (startScene) {
        startScene->SetActive(true);
        if (engine::GameObject* countDown = ChildOf(*startScene, kCountDownChild)) countDown->SetActive(true);
        if (engine::GameObject* child = ChildOf(*startScene, catchMission ? kCatchBannerChild : kGemsBannerChild)) {
            child->SetActive(true);
            banner = child->GetComponent<UIAnimations>();
            if (banner) banner->MoveUpdateToPos(engine::Vector3::zero(), kBannerInSeconds, nullptr);
        }
    }
    // Started even when no banner was found, since this coroutine also hides the start scene and
    // launches the level; it checks the banner before moving it.
    StartCoroutine(hideModeAfterDelay(banner));
}

void UIController::LoadUiDiamondGamePlay(int row) {
    // Every row is hidden before the range check, so a gem count without a row does not leave the
    // previous level's row on screen.
    for (const engine::Ref<engine::GameObject>& shown : diamondUIShow) {
        if (shown) shown->SetActive(false);
    }
    if (row < 0 || row >= static_cast<int>(diamondUIShow.size())) {
        engine::Log::Info("UIController: no gem row for {} gems; the HUD shows none", row + 2);
        return;
    }
    diamondShow = diamondUIShow[static_cast<size_t>(row)];
    if (diamondShow) diamondShow->SetActive(true);
}

engine::Coroutine UIController::hideModeAfterDelay(engine::Ref<UIAnimations> banner) {
    co_await engine::WaitForSeconds(kBannerSeconds);
    if (banner) {
        const engine::Vector3 at = banner->transform()->localPosition();
        banner->MoveUpdateToPos({kBannerOutX, at.y, at.z}, kBannerOutSeconds, nullptr);
    }
    // Ends what PlayAnimMode set going in ShowStartingScene, before the start scene is hidden.
    if (PlayerController* player = PlayerController::Instance) player->StopDelayAnimIdel2();
    co_await engine::WaitForSeconds(kHideStartSceneSeconds);
    if (startScene) startScene->SetActive(false);
    co_await engine::WaitForSeconds(kZoomOutDelaySeconds);
    GameManager* manager = GameManager::Instance();
    // Without a manager the sequence stops here: the start scene is already hidden, but neither
    // the zoom-out, the guide text nor the run follows.
    if (!manager) {
        engine::Log::Info("UIController: no GameManager; the level cannot start");
        co_return;
    }
    manager->CamZoomOut();
    co_await engine::WaitForSeconds(kReleaseDelaySeconds);
    // Runs as a coroutine of its own, so the 3 s the guide stays up do not hold back the GameStart
    // call below.
    StartCoroutine(delayShowTxtGuide());
    manager->GameStart();
}

engine::Coroutine UIController::delayShowTxtGuide() {
    const GameManager* manager = GameManager::Instance();
    // The condition groups as (manager && isMapChase), so a missing manager gives the gem text,
    // matching the banner choice in ShowStartingScene.
    if (txtGuide) txtGuide->text = manager && manager->isMapChase ? "You is Catch" : "Find all the gems";
    if (UiMuitenNv) UiMuitenNv->SetActive(true);
    co_await engine::WaitForSeconds(kGuideSeconds);
    if (UiMuitenNv) UiMuitenNv->SetActive(false);
}
