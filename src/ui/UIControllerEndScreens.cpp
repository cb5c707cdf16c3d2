// The end-of-level screens, their buttons and the rewarded videos they ask for.
#include "core/Utils.h"
#include "data/PlayerPrefsController.h"
#include "data/PlayerprefSave.h"
#include "flow/GameManager.h"
#include "platform/ads/AdSdk.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/SettingsStore.h"
#include "services/ControlAds.h"
#include "services/SendEventAnalytics.h"
#include "ui/UIController.h"
#include "ui/motion/UIAnimations.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

constexpr int kDiamondsPerGem = 10;
constexpr int kFiveFold = 5;
constexpr float kItemTextSlideSeconds = 0.8f;

struct NewItem {
    int completedBefore;  // saved levels before the win: the level won is this + 1
    const char* text;
};

constexpr std::array<NewItem, 6> kNewItems{{
    {0, "Enemy cannot see you in 5 seconds"},
    {2, "Freeze both you and the enemy"},
    {4, "Deal damage and stun both you and the enemy"},
    {6, "With that you can fight back the enemy"},
    {9, "Slow down anyone step on that"},
    {14, "Give you some HP"},
}};

// The row of the new-item table for a number of completed levels.
const NewItem* NewItemAfter(int completedBefore, size_t& row) {
    for (size_t i = 0; i < kNewItems.size(); ++i) {
        if (kNewItems[i].completedBefore == completedBefore) {
            row = i;
            return &kNewItems[i];
        }
    }
    return nullptr;
}

// Gem amounts from the tables may be hostile: a grant never wraps and never takes gems away.
int GemGrant(std::int64_t amount) {
    return static_cast<int>(std::clamp<std::int64_t>(amount, 0, std::numeric_limits<int>::max()));
}

// Each win adds a chest key, up to the chest's three; a broken saved count starts from none.
void AddKeyOfWin() {
    PlayerprefSave::SetkeyReward(std::min(PlayerprefSave::kChestKeys, std::max(0, PlayerprefSave::keyReward()) + 1));
}

bool AnnouncesNewItem(int level) {
    return level == 1 || level == 3 || level == 5 || level == 7 || level == 10 || level == 15;
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

template <typename Widget>
void ShowWidget(const engine::Ref<Widget>& widget, bool shown) {
    if (widget) widget->gameObject()->SetActive(shown);
}

// The button and its pulse go on and off together; the pulse runs while the button shows.
void EnableOffer(const engine::Ref<engine::Button>& button, bool enabled) {
    if (!button) return;
    button->SetEnabled(enabled);
    if (auto* pulse = button->GetComponentInChildren<UIAnimations>(true)) {
        pulse->SetEnabled(enabled);
        if (enabled && pulse->gameObject()->activeInHierarchy()) pulse->ScaleUpRepeat();
    }
}

}  // namespace

void UIController::ShowGameOver() {
    Show(CameraViewWinOver, true);
    Show(CanvasUI, true);
    Show(UIPlayGame, false);
    Show(UIDiamond, false);
    Show(panelGameOver, true);
    if (txtLevelLose) txtLevelLose->text = "Level " + std::to_string(Level);
    // These diamonds were credited as each gem arrived.
    if (txtDiamondLose) txtDiamondLose->text = "+ " + std::to_string(Utils::DiamondGameplay * kDiamondsPerGem);
}

void UIController::ShowGameWin() {
    Show(CanvasUI, true);
    Show(UIPlayGame, false);
    Show(UIDiamond, false);
    EnableOffer(btnX5, true);
    const int completedBefore = PlayerPrefsController::Level();
    Level = completedBefore + 1;
    ShowNewItem(completedBefore);
    Show(panelGameWin, true);
    if (WinTutorialImg) {
        if (auto* stamp = WinTutorialImg->GetComponent<UIAnimations>()) stamp->startSealAnimation();
    }
    if (WinTutorialTxt) {
        if (auto* slide = WinTutorialTxt->GetComponent<UIAnimations>()) {
            const engine::Vector3 at = WinTutorialTxt->transform()->localPosition();
            slide->MoveUpdateToPos({0, at.y, at.z}, kItemTextSlideSeconds, nullptr);
        }
    }
    if (txtLevelWin) txtLevelWin->text = "Level " + std::to_string(Level);
    const int secondsLeft = static_cast<int>(std::trunc(timePlay));
    engine::Log::Info("Time remaining ={}", secondsLeft);
    const int reward = gameManager ? gameManager->DataLevel.Reward : 0;
    diamondWin = GemGrant(std::int64_t{reward} + secondsLeft);
    if (txtDiamondWin) txtDiamondWin->text = "+ " + std::to_string(diamondWin);
    // Written now, before any button: leaving on the win screen keeps the progress. One batch:
    // no stop can keep the reward, the level or the chest key without the others.
    engine::SettingsBatch batch;
    PlayerPrefsController::SetDiamond(diamondWin);
    PlayerPrefsController::SetLevel(completedBefore + 1);
    AddKeyOfWin();
    if (!SavedOrTold(batch)) {
        // Nothing was paid: no reward on show, and none for the five-fold video to multiply.
        diamondWin = 0;
        if (txtDiamondWin) txtDiamondWin->text = "+ 0";
        EnableOffer(btnX5, false);
        return;
    }
    OfferNewlyReachedCostume(completedBefore + 1);
}

void UIController::ShowNewItem(int completedBefore) {
    size_t row = 0;
    if (const NewItem* item = NewItemAfter(completedBefore, row)) {
        if (WinTutorialImg && row < newItemSprite.size()) WinTutorialImg->sprite = newItemSprite[row];
        if (WinTutorialTxt) WinTutorialTxt->text = item->text;
    } else {
        Show(CameraViewWinOver, true);
    }
    if (AnnouncesNewItem(Level)) {
        Show(textUnlockNewItem, true);
        if (WinTutorialImg) WinTutorialImg->SetNativeSize();
        ShowWidget(WinTutorialImg, true);
        ShowWidget(WinTutorialTxt, true);
        if (effectBehindItem) effectBehindItem->RotateRepeat();
    } else {
        ShowWidget(effectBehindItem, false);
        ShowWidget(WinTutorialImg, false);
        ShowWidget(WinTutorialTxt, false);
    }
}

void UIController::btnReplayClick() {
    SendEventAnalytics::SendEvent_button_click("btn_Tap_continue_Click");
    engine::SceneManager::Load(engine::SceneManager::ActiveSceneIndex());
}

void UIController::btnNextClick() {
    if (PlayerprefSave::keyReward() < PlayerprefSave::kChestKeys || !keyChestUI) {
        btnReplayClick();
        return;
    }
    SendEventAnalytics::SendEvent_button_click("btn_Tap_continue_Click");
    // The chest leaves by loading the next level itself.
    Show(CanvasUI, false);
    Show(keyChestUI, true);
}

void UIController::btnContinueClick() {
    engine::Log::Info("btnContinueClick");
    SendEventAnalytics::SendEvent_button_click("btn_Continue_Click");
    AskForVideo(TypeRewardVideo::gamecontinue);
}

void UIController::btnX5Click() {
    SendEventAnalytics::SendEvent_button_click("btn_X5_Click");
    AskForVideo(TypeRewardVideo::x5);
}

bool UIController::VideoOnScreen() {
    if (!engine::AdSdk::Instance().Showing()) return false;
    engine::Log::Info("UIController: a video is already on screen; the tap is ignored");
    return true;
}

void UIController::AskForVideo(TypeRewardVideo purpose) {
    // A tap that lands while a video plays would replace that video's callbacks for nothing.
    if (VideoOnScreen()) return;
    typeReward = purpose;
    // The scene may be reloaded before the video ends: a late callback finds no controller.
    if (!ControlAds::ShowVideoAdsFor(*this, &UIController::OncompleteRewardVideo, &UIController::OnFailRewardVideo)) {
        engine::Log::Info("UIController: no ads facade in the scene; no video can be shown");
        ShowMessager("Please check your network connection!");
    }
}

void UIController::OncompleteRewardVideo(const engine::AdPlacement& /*placement*/) {
    switch (typeReward) {
        case TypeRewardVideo::gamecontinue:
            GameContinue();
            break;
        case TypeRewardVideo::x5:
            X5Gems();
            break;
        case TypeRewardVideo::upgrate:
            OnCompleteAd();
            break;
        default:
            break;
    }
}

void UIController::OnFailRewardVideo(const engine::AdError& /*error*/) {}

void UIController::GameContinue() {
    // Only a lost level continues: a second grant after the level resumed changes nothing.
    if (!gameManager || gameManager->gameState != GameState::GameOver) return;
    Show(CameraViewWinOver, false);
    Show(CanvasUI, false);
    Show(UIPlayGame, true);
    Show(UIDiamond, true);
    Show(panelGameOver, false);
    gameManager->GameContinue();
}

void UIController::X5Gems() {
    // The offer is used once per win.
    if (btnX5 && !btnX5->enabled()) return;
    const int bonus = GemGrant(std::int64_t{kFiveFold} * diamondWin);
    engine::SettingsBatch batch;
    PlayerPrefsController::SetDiamond(bonus);
    if (!SavedOrTold(batch)) return;
    ShowMessager("+ " + std::to_string(bonus));
    UpdateUiDiamond();
    EnableOffer(btnX5, false);
}
