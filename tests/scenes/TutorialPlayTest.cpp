// The upgrade tutorial on the shipped main screen: which steps show on which level, what their
// clicks raise and charge, the veil that keeps other buttons from reacting, the held-back elements.
#include "data/FirstLoginDataManager.h"
#include "data/SaveKeys.h"
#include "platform/storage/SettingsStore.h"
#include "scenes/MainScreenScene.h"
#include "support/CommitLogStore.h"
#include "ui/TutorialManager.h"
#include "ui/motion/UIAnimations.h"

#include <gtest/gtest.h>

namespace {

// Plays the upgrade tutorial from a chosen saved state and checks its overlays, the upgrades and
// gems, and the saved step. That step counts the finished steps: 0 leaves hit points next, 1 the
// booster, 2 the damage and 3 nothing. Launch writes it before the scene starts, because the
// tutorial picks its overlay from saved progress as the main screen comes up. A click on the
// overlay's button raises one upgrade, charges 210 gems and moves the step on; about a second of
// Play then lets the next overlay take over.
class TutorialPlay : public MainScreenScene {
protected:
    // The store keeps a log of its commits, which the test of interrupted steps reads back.
    TutorialPlay() : MainScreenScene(test_kit::CommitLogStore::For()) {}
    void Launch(int completedLevels, int gems, int step) {
        engine::PlayerPrefs::SetInt(SaveKeys::TutorialStep, step);
        MainScreenScene::Launch(completedLevels, gems);
    }
    // A returning player whose gift of today is still to claim: its dialog opens over the main screen.
    void LaunchBeforeTodaysGift(int completedLevels, int step) {
        engine::PlayerPrefs::SetInt(SaveKeys::TutorialStep, step);
        engine::PlayerPrefs::SetInt(SaveKeys::FirstTime, 1);
        PlayerPrefsController::setFirtApp(1);
        PlayerPrefsController::SetLevel(completedLevels);
        // Saves a day that is never today, so the gift counts as unclaimed: day 100 gives 101, day
        // 365 gives 1 and day 366 gives 2.
        PlayerprefSave::SetDayOfYear(engine::Device::Now().DayOfYear() % 365 + 1);
        StartGame(world);
        Play(kLoadingSeconds);
    }
    static TutorialManager& Tutorial() { return *TutorialManager::Instance(); }
    static bool Shows(const engine::Ref<engine::GameObject>& overlay) { return overlay->activeInHierarchy(); }
    // 0 while the tutorial holds the element back, 1 once it is shown in full.
    static float ElementScale(size_t i) { return Ui().uiTweenAnim[i]->transform()->localScale().x; }
    static int SavedStep() { return engine::PlayerPrefs::GetInt(SaveKeys::TutorialStep); }
};

}  // namespace

TEST_F(TutorialPlay, OnLevelOneNoStepShowsAndNothingIsHeldBack) {
    // No completed levels means that the player is on level 1; the tests below likewise play one
    // level above the number they pass.
    Launch(0, 500, 0);
    EXPECT_FALSE(Tutorial().isTutShow);
    EXPECT_FALSE(Shows(Tutorial().tutorialHP));
    for (size_t i = 0; i < Ui().uiTweenAnim.size(); ++i) EXPECT_FLOAT_EQ(ElementScale(i), 1.0f) << "element " << i;
    EXPECT_EQ(SavedStep(), 0);
}

TEST_F(TutorialPlay, OnLevelTwoHitPointsThenBoosterAndTheVeilTakesOtherTaps) {
    Launch(1, 500, 0);
    ASSERT_TRUE(Shows(Tutorial().tutorialHP));
    EXPECT_FLOAT_EQ(ElementScale(3), 0.0f) << "the upgrade panel is held back";
    // TapWidget succeeds even though the button never reacts, so the proof that the veil took the
    // tap is the main panel still showing.
    ASSERT_TRUE(TapWidget("BtnPlay"));
    EXPECT_TRUE(Ui().panelUIMain->activeInHierarchy()) << "the veil took the tap";

    ASSERT_TRUE(TapWidget("BtnTutorialUpgrade"));
    EXPECT_EQ(PlayerPrefsController::LevelHitpoint(), 1);
    // 500 - 210 = 290, and the booster step below leaves 290 - 210 = 80.
    EXPECT_EQ(PlayerPrefsController::Diamond(), 290);
    EXPECT_EQ(SavedStep(), 1);
    Play(1.1f);
    EXPECT_FALSE(Shows(Tutorial().tutorialHP));
    ASSERT_TRUE(Shows(Tutorial().tutorialBooster));

    ASSERT_TRUE(TapWidget("BtnTutorialUpgrade"));
    EXPECT_EQ(PlayerPrefsController::LevelBooster(), 1);
    EXPECT_EQ(PlayerPrefsController::Diamond(), 80);
    Play(1.1f);
    EXPECT_FALSE(Shows(Tutorial().tutorialBooster));
    EXPECT_FALSE(Shows(Tutorial().tutorialDmg)) << "no damage step before level 3";
    EXPECT_FLOAT_EQ(ElementScale(3), 1.0f) << "the held-back elements popped in";
    // The damage step stays pending at 2 and is offered once the player reaches level 3.
    EXPECT_EQ(SavedStep(), 2);
    // Booster level 1 reads row 1 of the upgrade table, so the stored percentage must already be
    // that of the new level.
    EXPECT_EQ(PlayerPrefsController::BoosterPlayer(), Ui().dataUpGrade[1].PercentBooster) << "the panel refreshed";
}

TEST_F(TutorialPlay, ReachingLevelThreeWithStepZeroPendingRunsAllThreeStepsInARow) {
    Launch(2, 100, 0);
    // The list is in the order the steps must come; each overlay has to be showing once the one
    // before it has closed.
    for (const auto& overlay : {Tutorial().tutorialHP, Tutorial().tutorialBooster, Tutorial().tutorialDmg}) {
        ASSERT_TRUE(Shows(overlay));
        ASSERT_TRUE(TapWidget("BtnTutorialUpgrade"));
        Play(1.1f);
        EXPECT_FALSE(Shows(overlay));
    }
    EXPECT_EQ(SavedStep(), 3);
    EXPECT_EQ(PlayerPrefsController::LevelHitpoint(), 1);
    EXPECT_EQ(PlayerPrefsController::LevelBooster(), 1);
    EXPECT_EQ(PlayerPrefsController::LevelDamage(), 1);
    // 100 gems do not cover even the first charge of 210, yet all three upgrades are granted and
    // the count stops at 0 instead of going negative.
    EXPECT_EQ(PlayerPrefsController::Diamond(), 0) << "the fixed charge with too few gems empties the count";
}

TEST_F(TutorialPlay, AfterTheDamageStepNoOverlayShowsAgain) {
    Launch(4, 500, 2);
    ASSERT_TRUE(Shows(Tutorial().tutorialDmg));
    ASSERT_TRUE(TapWidget("BtnTutorialUpgrade"));
    Play(1.1f);
    EXPECT_EQ(SavedStep(), 3);
    // Called directly, as no overlay is left whose button could be tapped.
    Tutorial().TutorialUpgradeClick();
    EXPECT_EQ(SavedStep(), 3) << "a click with nothing pending changes nothing";
    EXPECT_EQ(PlayerPrefsController::LevelDamage(), 1);
    EXPECT_FALSE(Shows(Tutorial().tutorialHP));
    EXPECT_FALSE(Shows(Tutorial().tutorialDmg));
}

// A stop (a kill, a crash) between a step's writes must find the upgrade, its charge and the step
// reached all saved or none of them: a free upgrade, repeated, farmed hit points.
TEST_F(TutorialPlay, EveryStopDuringTheStepsKeepsEachUpgradeWithItsChargeAndStep) {
    Launch(2, 700, 0);
    // Commits up to here belong to the launch, which sets step, level and gems one after another
    // and so need not agree with each other.
    const size_t before = test_kit::CommitLogStore::Current().Commits().size();
    for (int step = 0; step < 3; ++step) {
        ASSERT_TRUE(TapWidget("BtnTutorialUpgrade"));
        Play(1.1f);
    }
    const auto& commits = test_kit::CommitLogStore::Current().Commits();
    for (size_t i = before; i < commits.size(); ++i) {
        using test_kit::SavedIn;
        const float step = SavedIn(commits[i], SaveKeys::TutorialStep);
        const float upgrades = SavedIn(commits[i], SaveKeys::LevelHitPoint) + SavedIn(commits[i], SaveKeys::LevelBooster) +
                               SavedIn(commits[i], SaveKeys::LevelDamage);
        // Each step raises a different upgrade from 0 to 1, so the three levels add up to the
        // number of steps finished.
        EXPECT_EQ(upgrades, step) << "commit " << i;
        // The gems must read 700, 490, 280 or 70 for steps 0 to 3. A commit that held the new step
        // with the old count, or the reverse, fails here.
        EXPECT_EQ(SavedIn(commits[i], SaveKeys::Diamond), 700 - 210 * step) << "commit " << i;
    }
    EXPECT_EQ(SavedStep(), 3);
}

TEST_F(TutorialPlay, WhileTodaysGiftWaitsTheStepWaitsForItsDialogToHandOver) {
    LaunchBeforeTodaysGift(1, 0);
    ASSERT_TRUE(Ui().dailyRewardUI->activeInHierarchy()) << "the gift's dialog opens first";
    EXPECT_TRUE(FirstLoginDataManager::Instance().tutorialAfterDailyReward);
    // The tutorial already counts as showing while its overlay is still hidden, which is why the
    // elements stay held back below.
    EXPECT_TRUE(Tutorial().isTutShow);
    Play(2.0f);
    EXPECT_FALSE(Shows(Tutorial().tutorialHP)) << "no step over the gift's dialog";
    EXPECT_FLOAT_EQ(ElementScale(3), 0.0f) << "the upgrade panel is held back for the step to come";

    // Calls the hand-over itself, so the test covers the waiting step and not the closing of the
    // dialog.
    Tutorial().ShowTutorial();  // what the dialog does as it closes
    EXPECT_TRUE(Shows(Tutorial().tutorialHP));
}
