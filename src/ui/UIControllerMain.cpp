// The main screen: its texts, the elements that pop in one by one and the screen buttons.
#include "data/PlayerPrefsController.h"
#include "flow/GameManager.h"
#include "platform/log/Log.h"
#include "platform/render/ParticleSystem.h"
#include "services/SendEventAnalytics.h"
#include "ui/TutorialManager.h"
#include "ui/UIController.h"
#include "ui/motion/UIAnimations.h"

#include <string>

namespace {

// Seconds waited before each slot, so slot i pops in (i + 1) * 0.15 s after the sequence starts:
// slot 0 at 0.15 s, slot 3 at 0.6 s.
constexpr float kPopInterval = 0.15f;
// The elements the tutorial's upgrade click brings in (ShowRestUI).
constexpr size_t kRestFirst = 3;
// Inclusive: the held-back slots are 3, 4 and 5.
constexpr size_t kRestLast = 5;

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Without a tutorial manager this is false, and the screen pops in as in normal play.
bool TutorialShows() {
    const TutorialManager* tutorial = TutorialManager::Instance();
    return tutorial && tutorial->isTutShow;
}

}  // namespace

void UIController::showUiUpdate() {
    UpdateUIMain();
    ShowItemUpgrade();
}

void UIController::UpdateUIMain() {
    UpdateUiDiamond();
    const std::string level = "LEVEL " + std::to_string(Level);
    if (txtLevel) txtLevel->text = level;
    if (txtLevelGamePlay) txtLevelGamePlay->text = level;
}

void UIController::UpdateUiDiamond() {
    engine::Log::Info("UpdateUiDiamond");
    if (txtDiamond) txtDiamond->text = std::to_string(PlayerPrefsController::Diamond());
    if (animDiamond) animDiamond->Play("starFever", -1, 0.0f);
    // A one-shot request: the flag is cleared before the effect is looked up, so one request gives
    // at most one burst and a missing effect still uses it up.
    if (!isStarFly) return;
    isStarFly = false;
    if (!effDiamond) return;
    // Showing the burst again replays it.
    effDiamond->SetActive(false);
    effDiamond->SetActive(true);
    if (auto* particles = effDiamond->GetComponent<engine::ParticleSystem>()) particles->Play();
}

// Sets the starting scales before the coroutine runs, because scalingToShow should find its
// element hidden. In a tutorial step slots 0 to 5 start at zero and slot 6 onward at full size;
// otherwise all of them start at zero.
void UIController::startShowingAnim() {
    const bool tutorial = TutorialShows();
    for (size_t i = 0; i < uiTweenAnim.size(); ++i) {
        if (!uiTweenAnim[i]) continue;
        // Past the held-back elements, a tutorial step leaves the rest in place at once.
        const bool atOnce = tutorial && i > kRestLast;
        uiTweenAnim[i]->transform()->SetLocalScale(atOnce ? engine::Vector3::one() : engine::Vector3::zero());
    }
    StartCoroutine(ShowUIOneByOne());
}

engine::Coroutine UIController::ShowUIOneByOne() {
    // Read once for the whole sequence: a tutorial that ends while this runs does not bring slots
    // 3 to 5 in here; ShowRestUI does that.
    const bool tutorial = TutorialShows();
    for (size_t i = 0; i < uiTweenAnim.size(); ++i) {
        co_await engine::WaitForSeconds(kPopInterval);
        // Slots 3 to 5 are left to ShowRestUI and the later ones already stand at full size. Empty
        // and skipped slots still take their 0.15 s.
        if (tutorial && i >= kRestFirst) continue;
        if (uiTweenAnim[i]) uiTweenAnim[i]->scalingToShow();
    }
}

void UIController::ShowRestUIAfterTut() { StartCoroutine(ShowRestUI()); }

engine::Coroutine UIController::ShowRestUI() {
    for (size_t i = kRestFirst; i <= kRestLast; ++i) {
        co_await engine::WaitForSeconds(kPopInterval);
        // The list may hold fewer than six elements, so the fixed range is checked against its
        // size.
        if (i < uiTweenAnim.size() && uiTweenAnim[i]) uiTweenAnim[i]->scalingToShow();
    }
}

void UIController::ShowShopUI() {
    SendEventAnalytics::SendEvent_button_click("btn_open_shop_Click");
    Show(shopUI, true);
    Show(mainCanvas, false);
}

void UIController::HideShopUI() {
    Show(mainCanvas, true);
    Show(shopUI, false);
    if (gameManager) gameManager->ShowCharacter();
}

void UIController::ShowDailyRewardUI() { Show(dailyRewardUI, true); }

void UIController::HideDailyRewardUI() { Show(dailyRewardUI, false); }

void UIController::ShowFortuneWheelUI() {
    SendEventAnalytics::SendEvent_button_click("btn_open_spin_Click");
    Show(fortuneWheel, true);
}

void UIController::HideFortuneWheelUI() {
    SendEventAnalytics::SendEvent_button_click("btn_nothank_spin_Click");
    Show(fortuneWheel, false);
}
