// The new-costume dialog on the shipped game scene: which wins offer a costume, the offer over
// the win screen, declining it, taking it by video, and rewards that come too late.
#include "data/PlayerprefSave.h"
#include "data/SaveKeys.h"
#include "flow/GameManager.h"
#include "platform/analytics/MemoryAnalyticsSink.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Canvas.h"
#include "rewards/DialogUnlockNewSkin.h"
#include "runners/RunnerAnimatorNames.h"
#include "scenes/MainScreenScene.h"
#include "services/ControlAds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// Plays a level to its win, looks for the costume offer and checks what each way out of it saves.
// Win() launches with a number of completed levels, starts the next one and ends it by calling
// GameWin, after which the tests tap the dialog's buttons or call its methods. The costume to show
// travels through the static PlayerprefSave::idTemp, which has to be set before the dialog is
// activated. While the offer is up the win panel stays active, but its canvas is switched off.
constexpr float kEndScreenSeconds = 6.0f;  // the end poses, the interstitial, the panel popping in
constexpr float kVideoSeconds = 6.0f;

class UnlockSkinDialog : public MainScreenScene {
protected:
    // Only adds the sink; the scene starts later, in Launch, so a test can still prepare saved
    // values first.
    UnlockSkinDialog() { services.AddAnalyticsSink(analytics); }

    // Wins the level after `completedLevels` won ones, the tutorial done.
    void Win(int completedLevels) {
        engine::PlayerPrefs::SetInt(SaveKeys::TutorialStep, 3);
        Launch(completedLevels, 0);
        WinThisLevel();
    }
    // Can be called again after the next button, to win the following level in the same run.
    // GameWin is called directly, so the runner need not reach the finish.
    void WinThisLevel() {
        ASSERT_TRUE(TapWidget("BtnPlay"));
        Play(4.7f);
        GameManager::Instance()->GameWin();
        Play(kEndScreenSeconds);
        ASSERT_TRUE(Ui().panelGameWin->activeSelf());
    }
    static bool Offered() { return Ui().unlockNewSkinUI->activeInHierarchy(); }
    static DialogUnlockNewSkin& Dialog() { return *Ui().unlockNewSkinUI->GetComponent<DialogUnlockNewSkin>(); }
    // Asks the parent canvas and not the panel, because the panel stays active under the dialog
    // and only its drawing is turned off.
    static bool WinScreenDrawn() { return Ui().CanvasUI->GetComponentInParent<engine::Canvas>()->enabled(); }
    int Unlocks() const {
        const auto& events = analytics->Events();
        return static_cast<int>(
            std::count_if(events.begin(), events.end(), [](const auto& e) { return e.name == "character_unlock"; }));
    }

    std::shared_ptr<engine::MemoryAnalyticsSink> analytics = std::make_shared<engine::MemoryAnalyticsSink>();
};

}  // namespace

TEST_F(UnlockSkinDialog, AWinReachingACostumesLevelOffersItOverTheWinScreenAndNoThanksKeepsItLocked) {
    Win(0);  // level 1 won: the shop's costume 1 unlocks at level 1
    ASSERT_TRUE(Offered());
    EXPECT_EQ(PlayerprefSave::idTemp, 1);
    EXPECT_EQ(Dialog().idCharacterShow, 1);
    EXPECT_EQ(Dialog().txtName->text, "Sprinter");
    EXPECT_TRUE(Dialog().characters[1]->activeSelf());
    EXPECT_FALSE(Dialog().characters[0]->activeSelf());
    EXPECT_TRUE(Dialog().Base_1->activeSelf());
    EXPECT_FALSE(WinScreenDrawn()) << "nothing of the win screen lies over the window or takes a tap";

    ASSERT_TRUE(TapWidget("BtnNoThanksSkin"));
    Play(0.1f);
    EXPECT_FALSE(Offered());
    EXPECT_TRUE(WinScreenDrawn());
    EXPECT_FALSE(PlayerprefSave::CheckUnlockCostume(1));
    EXPECT_EQ(PlayerprefSave::CurrentCostume(), 0);
    EXPECT_EQ(Unlocks(), 0);
    // This tap could not arrive while the canvas was off, so it shows that the win screen is
    // usable again and not merely visible.
    EXPECT_TRUE(TapWidget("BtnNext")) << "the win screen is back";
}

TEST_F(UnlockSkinDialog, TheVideoUnlocksTheCostumeDressesTheRunnerAndClosesTheDialog) {
    Win(1);  // level 2 won: costume 2
    ASSERT_TRUE(Offered());
    ASSERT_TRUE(TapWidget("BtnVideoUnlockSkin"));
    Play(kVideoSeconds);
    EXPECT_TRUE(PlayerprefSave::CheckUnlockCostume(2));
    EXPECT_EQ(PlayerprefSave::CurrentCostume(), 2);
    EXPECT_EQ(GameManager::Instance()->skinnedMeshPlayer->sharedMesh,
              GameManager::Instance()->dataCharacter->characters[2].mesh_skin);
    EXPECT_EQ(Unlocks(), 0) << "the event catalogue sends it for the wheel and the shop only";
    EXPECT_FALSE(Offered());
}

TEST_F(UnlockSkinDialog, AVideoClosedEarlyOrARewardAfterTheDialogClosedGrantsNothing) {
    Win(0);
    ASSERT_TRUE(TapWidget("BtnVideoUnlockSkin"));
    Play(1.0f);
    // One second in, the video has not earned its reward, so the dialog must stay open with the
    // costume still locked.
    engine::AdSdk::Instance().CloseEarly();
    Play(0.5f);
    EXPECT_TRUE(Offered()) << "still on offer";
    EXPECT_FALSE(PlayerprefSave::CheckUnlockCostume(1));

    // The order matters: the click leaves the reward callback with ControlAds, then the dialog
    // closes, and only then is the callback run by hand.
    Dialog().btnVideoUnlockClick();
    Dialog().btnNoThanksClick();
    ASSERT_TRUE(ControlAds::instance->comple);
    ControlAds::instance->comple({});  // the reward lands after the dialog closed
    Dialog().OnCompliteAdsSkin();      // and a stray second one
    EXPECT_FALSE(PlayerprefSave::CheckUnlockCostume(1));
    EXPECT_EQ(Unlocks(), 0);
}

TEST_F(UnlockSkinDialog, WinsThatReachNoNewCostumeOfferNone) {
    // Owned before the launch. The run first wins level 4, which no costume is tied to, then level
    // 5, where only the ownership can hold the offer back.
    PlayerprefSave::UnlockCostume(4);  // costume 4 unlocks at level 5
    PlayerprefSave::SetCurrentCostume(0);
    Win(3);
    EXPECT_FALSE(Offered()) << "no costume unlocks at level 4";
    EXPECT_TRUE(WinScreenDrawn());
    ASSERT_TRUE(TapWidget("BtnNext"));
    Play(1.0f);
    WinThisLevel();
    EXPECT_FALSE(Offered()) << "level 5's costume is owned already";
}

TEST_F(UnlockSkinDialog, TheDialogHidesTheBaseBodyOnlyForCostume8AndShowsNoModelPastTheCatalogue) {
    Win(0);
    DialogUnlockNewSkin& dialog = Dialog();
    // 7 and 8 lie on either side of the single exception, and 11 is checked as a high id that
    // keeps the base body.
    for (int id : {6, 7, 8, 11}) {
        dialog.showCharacter(id);
        EXPECT_EQ(dialog.Base_1->activeSelf(), id != 8) << "costume " << id;
        EXPECT_TRUE(dialog.characters[static_cast<size_t>(id)]->activeSelf());
    }
    // The size is the first id past the end. The model of costume 11 from the last round must be
    // switched off too, not just left unreplaced.
    dialog.showCharacter(static_cast<int>(dialog.characters.size()));
    EXPECT_TRUE(std::none_of(dialog.characters.begin(), dialog.characters.end(),
                             [](const auto& model) { return model->activeSelf(); }));
}

TEST_F(UnlockSkinDialog, EachShowingIsDressedInItsOwnFrameWithTheCostumeAskedForThen) {
    engine::PlayerPrefs::SetInt(SaveKeys::TutorialStep, 3);
    Launch(0, 0);
    struct Showing {
        int levelReached, costume;
        const char* name;
    };
    // The second showing asks for another costume, so anything left over from the first, such as
    // the name or the active model, would be caught.
    for (const Showing& showing : {Showing{1, 1, "Sprinter"}, Showing{2, 2, "Climber"}}) {
        Ui().OfferNewlyReachedCostume(showing.levelReached);
        ASSERT_TRUE(Offered());
        // No frame has run since it showed: this is what the showing frame draws.
        EXPECT_EQ(Dialog().idCharacterShow, showing.costume);
        EXPECT_EQ(Dialog().txtName->text, showing.name);
        for (size_t id = 0; id < Dialog().characters.size(); ++id) {
            EXPECT_EQ(Dialog().characters[id]->activeSelf(), static_cast<int>(id) == showing.costume)
                << "costume " << id << " while showing " << showing.costume;
        }
        // The model and the name are right without a frame, but the pose is read only once the
        // animator has had time to run.
        Play(0.1f);
        EXPECT_EQ(Dialog().animCharacter->GetCurrentAnimatorStateInfo(0).name, RunnerAnimator::State::Hello);
        Dialog().btnNoThanksClick();
    }
    PlayerprefSave::idTemp = 99;  // no model: no blank dialog either
    // No frame is played after this, so the dialog must have closed itself within the activation.
    Ui().unlockNewSkinUI->SetActive(true);
    EXPECT_FALSE(Offered());
}
