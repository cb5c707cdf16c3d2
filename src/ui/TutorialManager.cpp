#include "ui/TutorialManager.h"

#include "data/FirstLoginDataManager.h"
#include "data/PlayerPrefsController.h"
#include "data/SaveKeys.h"
#include "platform/log/Log.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Image.h"
#include "ui/UIController.h"
#include "ui/motion/UIAnimations.h"

namespace {

// These numbers are saved and also index textAnims, tutUI and tutorialArrows, so renumbering them
// would misread existing saves and pair steps with the wrong widgets.
constexpr int kStepHitPoint = 0;
constexpr int kStepBooster = 1;
constexpr int kStepDamage = 2;
constexpr int kFirstTutorialLevel = 2;
constexpr int kDamageTutorialLevel = 3;
// The tutorial's upgrades cost this, whatever the table's price and the gems at hand.
constexpr int kStepCost = 210;
constexpr float kTextHiddenX = 1400;

// Gives null for a step outside the list or an unset entry, so a scene with shorter lists just
// goes without that decoration.
template <typename T>
T* At(const std::vector<engine::Ref<T>>& list, int step) {
    if (step < 0 || static_cast<size_t>(step) >= list.size()) return nullptr;
    return list[static_cast<size_t>(step)].get();
}

}  // namespace

int TutorialManager::CurrentLevel() { return PlayerPrefsController::Level() + 1; }

void TutorialManager::OnSingletonAwake() {
    FirstLoginDataManager::Instance().checkIfShowTutorialAfter();
    tutorialStep = engine::PlayerPrefs::GetInt(SaveKeys::TutorialStep);
    const int level = CurrentLevel();
    // Level 2 with step 2 saved gives false, as damage waits for level 3; a saved step of 3 gives
    // false at any level.
    isTutShow = (level >= kFirstTutorialLevel && tutorialStep <= kStepBooster) ||
                (level >= kDamageTutorialLevel && tutorialStep == kStepDamage);
}

void TutorialManager::Start() {
    tutorialStep = engine::PlayerPrefs::GetInt(SaveKeys::TutorialStep);
    if (CurrentLevel() < kFirstTutorialLevel) return;
    // The daily gift's dialog shows the step when it closes; a scene without that dialog would
    // otherwise never show it.
    const UIController* ui = UIController::Instance();
    const bool giftDialogWaits = FirstLoginDataManager::Instance().tutorialAfterDailyReward && ui && ui->dailyRewardUI;
    if (!giftDialogWaits) ShowTutorial();
}

engine::Ref<engine::GameObject> TutorialManager::Overlay(int step) const {
    switch (step) {
        case kStepHitPoint: return tutorialHP;
        case kStepBooster: return tutorialBooster;
        // Below level 3 the null makes ShowTutorial draw nothing and TutorialUpgradeClick grant
        // nothing, while the saved step stays at 2.
        case kStepDamage: return CurrentLevel() >= kDamageTutorialLevel ? tutorialDmg : nullptr;
        default: return nullptr;
    }
}

void TutorialManager::ShowTutorial() {
    const engine::Ref<engine::GameObject> overlay = Overlay(tutorialStep);
    if (!overlay) return;
    ShowOrHideTutTextAnim(true);
    overlay->SetActive(true);
    if (auto* image = overlay->GetComponent<engine::Image>()) image->SetEnabled(true);
}

void TutorialManager::ShowOrHideTutTextAnim(bool show) {
    if (UIAnimations* text = At(textAnims, tutorialStep)) {
        engine::Vector3 position = text->transform()->localPosition();
        position.x = show ? 0.0f : kTextHiddenX;
        text->MoveUpdateToPos(position, tutTextAnimSpeed, nullptr);
    }
    if (UIAnimations* arrow = At(tutorialArrows, tutorialStep)) arrow->MoveArrowDialougeUpAndDown();
}

void TutorialManager::TutorialUpgradeClick() {
    const int step = tutorialStep;
    if (step < kStepHitPoint || step > kStepDamage) return;  // nothing pending
    // Only the step on screen is done: a click that arrives while the last step's overlay fades
    // (or before the damage step is offered) grants nothing.
    const engine::Ref<engine::GameObject> overlay = Overlay(step);
    if (!overlay || !overlay->activeInHierarchy()) return;
    // A step that cannot be saved stays on screen, to be tapped again.
    if (!SaveStepDone(step)) return;
    UIController* ui = UIController::Instance();
    using Upgrade = UIController::TypeItemUpgrade;
    if (ui) {
        ui->ShowUpgradeParticle(step == kStepHitPoint ? Upgrade::HITPOINT
                                : step == kStepBooster ? Upgrade::BOOSTER
                                                       : Upgrade::DAMEGE);
    }
    // The overlay stops taking taps at once; it hides after the text has slid out.
    if (auto* image = overlay->GetComponent<engine::Image>()) image->SetEnabled(false);
    if (ui && step != kStepHitPoint) ui->StartCoroutine(ui->ShowRestUI());
    if (ui) ui->UpdateUIMain();
    if (engine::GameObject* shown = At(tutUI, step)) shown->SetActive(false);
    ShowOrHideTutTextAnim(false);
    StartCoroutine(hideTutAfterDelay(step));
    tutorialStep = step + 1;
    engine::Log::Info("TutorialManager: step {} done", step);
    if (ui) ui->ShowItemUpgrade();
}

bool TutorialManager::SaveStepDone(int step) {
    // The raised upgrade, its charge and the step reached are one change: a stop between them
    // would keep a free upgrade, or offer the step (and its upgrade) again.
    engine::SettingsBatch batch;
    switch (step) {
        case kStepHitPoint:
            PlayerPrefsController::SetLevelHitpoint(PlayerPrefsController::LevelHitpoint() + 1);
            break;
        case kStepBooster:
            PlayerPrefsController::SetLevelBooster(PlayerPrefsController::LevelBooster() + 1);
            break;
        default:
            PlayerPrefsController::SetLevelDamage(PlayerPrefsController::LevelDamage() + 1);
            break;
    }
    PlayerPrefsController::SetDiamond(-kStepCost);
    engine::PlayerPrefs::SetInt(SaveKeys::TutorialStep, step + 1);
    return UIController::SavedOrToldOnScreen(batch);
}

engine::Coroutine TutorialManager::hideTutAfterDelay(int step) {
    co_await engine::WaitForSeconds(tutTextAnimSpeed);
    // Picked by the parameter, because tutorialStep has already moved on to the next step by now.
    const engine::Ref<engine::GameObject> overlay =
        step == kStepHitPoint ? tutorialHP : step == kStepBooster ? tutorialBooster : tutorialDmg;
    if (overlay) overlay->SetActive(false);
    // On level 2, finishing step 1 leaves step 2 pending, Overlay returns null and nothing more
    // shows; on level 3 the damage step opens here.
    ShowTutorial();
}
