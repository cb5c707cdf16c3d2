// The screens of UIController on a code-built level: the main screen's build-up, the free-spin
// countdown, gem flights and rows, the win and loss screens and the rewarded videos they ask for.
#include "core/Utils.h"
#include "data/PlayerPrefsController.h"
#include "data/PlayerprefSave.h"
#include "data/RemoteDataController.h"
#include "flow/FlowScene.h"
#include "map/SCR_Pool.h"
#include "platform/ads/AdSdk.h"
#include "platform/device/Device.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/ControlAds.h"
#include "ui/UIController.h"
#include "ui/motion/DiamondUI.h"
#include "ui/motion/SmallMotions.h"
#include "ui/motion/UIAnimations.h"

#include <limits>
#include <string>

using engine::GameObject;

namespace {

// With the 12.7 s left that several tests use, a win pays 50 plus 12 for the whole seconds, 62 in
// all, and the x5 offer adds 5 times that, 310.
constexpr int kReward = 50;
constexpr int kIntMax = std::numeric_limits<int>::max();

// A test first saves the progress it needs, then Win or LoseOnTime creates the scene, builds the
// widgets, starts the level and plays through to an end screen. From there it presses buttons by
// calling the controller's click methods and runs Play so that ad events and rewards can arrive.
// Tests that need no running level call only Create and set the few widgets they look at.
class UIControllerScreens : public FlowScene {
protected:
    // The interstitial that opens with an end screen; its buttons wait for it.
    static constexpr float kInterstitialSeconds = 3.5f;
    int diamondsAtStart = 0;

    // The fill decides whether videos can be had, so it is set before the SDK starts; the subclass
    // for missing videos passes None or Fail. All levels get the same reward, so an expected
    // amount does not depend on the level played.
    explicit UIControllerScreens(engine::AdFill fill = engine::AdFill::Grant) {
        for (DataLevel& record : levels) record.Reward = kReward;
        // Rewards reach the game through the SDK's reward event, switched on before start-up.
        services.SetAdFill(fill);
        services.ads().SetClientSideCallbacks(true);
        services.ads().Init("screens-test");
    }

    // The widgets the screens touch, made plain: objects, texts, an x5 button with its pulse, a
    // message template and the ads facade.
    void BuildScreens() {
        // Looks the controller up at each call instead of capturing ui, because a test may destroy
        // the controller while a video is still playing; a message then goes nowhere.
        GameObject::Create("ControlAds")->AddComponent<ControlAds>()->showMessager = [](std::string_view text) {
            if (UIController* shown = UIController::Instance()) shown->ShowMessager(std::string(text));
        };
        ui->CanvasUI = GameObject::Create("CanvasUI");
        ui->CameraViewWinOver = GameObject::Create("CameraView");
        ui->panelGameWin = Hidden("PanelWin");
        ui->panelGameOver = Hidden("PanelLose");
        ui->UIPlayGame = GameObject::Create("HUD");
        ui->UIDiamond = GameObject::Create("UIDiamond");
        ui->textUnlockNewItem = Hidden("Caption");
        ui->effectBehindItem = GameObject::Create("Glow")->AddComponent<UIAnimations>();
        ui->WinTutorialImg = GameObject::Create("Item")->AddComponent<engine::Image>();
        ui->WinTutorialTxt = GameObject::Create("ItemText")->AddComponent<engine::Text>();
        // One texture per item row, each a separate object, so comparing sprites tells which row
        // was shown.
        for (int i = 0; i < 6; ++i) ui->newItemSprite.push_back(std::make_shared<engine::Texture>());
        ui->txtLevelWin = Text("LevelWin");
        ui->txtDiamondWin = Text("DiamondWin");
        ui->txtLevelLose = Text("LevelLose");
        ui->txtDiamondLose = Text("DiamondLose");
        ui->txtDiamond = Text("Diamond");
        GameObject* x5 = GameObject::Create("BtnX5");
        ui->btnX5 = x5->AddComponent<engine::Button>();
        GameObject::Create("Face", x5->transform())->AddComponent<UIAnimations>();
        GameObject* message = GameObject::CreateTemplate("Message");
        message->AddComponent<CanvasMessage>()->txtText = message->AddComponent<engine::Text>();
        ui->objMessager = message;
        SCR_Pool::Flush();
    }
    GameObject* Hidden(const std::string& name) {
        GameObject* object = GameObject::Create(name);
        object->SetActive(false);
        return object;
    }
    engine::Text* Text(const std::string& name) { return GameObject::Create(name)->AddComponent<engine::Text>(); }

    // Frames as the front ends run them: the ad SDK delivers its events, then the world runs.
    void Play(float seconds) {
        // Rounds up to whole frames; the margin keeps float error from adding one. Ads go first in
        // each step, so the world's frame already sees a reward delivered in that step.
        for (float t = 0; t < seconds - 1e-4f; t += frameSeconds) {
            services.ads().Update(frameSeconds);
            world.Frame(frameSeconds);
        }
    }
    // The order matters: Create comes before BuildScreens, which fills the controller's widgets,
    // and GameStart runs only once they are in place. Saved progress that a test wants has to be
    // written before this call.
    void StartLevel() {
        Create();
        diamondsAtStart = PlayerPrefsController::Diamond();  // after a first run's seeding
        BuildScreens();
        manager->GameStart();
        Play(frameSeconds);
    }
    void Win(float secondsLeft) {
        StartLevel();
        // No frame runs between this and GameWin, so the bonus is worked out from exactly this
        // time: 12.7 gives 12 gems.
        ui->timePlay = secondsLeft;
        manager->GameWin();
        Play(2.1f);  // the end poses, then the win screen
        // A fatal failure here leaves only this helper, not the test that called it, so the test's
        // own checks still run and may fail too.
        ASSERT_TRUE(ui->panelGameWin->activeSelf());
        Play(kInterstitialSeconds);
    }
    void LoseOnTime(int gems) {
        StartLevel();
        Utils::DiamondGameplay = gems;
        // The loss comes from the level's own clock: with the timer on and nothing left, the
        // frames that follow end the level, without a call that forces it. The gems are set first
        // so that the loss screen counts them.
        ui->_isTime = true;
        ui->timePlay = 0.0f;
        Play(2.2f);
        ASSERT_TRUE(ui->panelGameOver->activeSelf());
        Play(kInterstitialSeconds);
    }
    // The text of the newest message shown, or empty.
    std::string LastMessage() const {
        std::string text;
        // The loop does not stop at the first hit, so the last active entry of the pool's list
        // wins. Inactive instances are skipped, so a message that has already hidden itself reads
        // as empty.
        for (const auto& shown : SCR_Pool::GetObjectList(ui->objMessager.get())) {
            if (shown && shown->activeSelf()) text = shown->GetComponent<engine::Text>()->text;
        }
        return text;
    }
};

// A level whose videos cannot be had: no fill, or every show failing.
class UIControllerWithoutVideos : public UIControllerScreens,
                                  public ::testing::WithParamInterface<engine::AdFill> {
protected:
    UIControllerWithoutVideos() : UIControllerScreens(GetParam()) {}
};

// A win after `completedBefore` levels, and the new item it announces (row -1: none).
struct NewItemCase {
    // The level number saved before the win; the win screen then shows one more, so 2 here is a
    // win on Level 3.
    int completedBefore;
    int row;
    const char* text;
};
class UIControllerNewItems : public UIControllerScreens, public ::testing::WithParamInterface<NewItemCase> {};

}  // namespace

TEST_F(UIControllerScreens, TheMainScreenElementsPopInOneByOne) {
    Create();
    std::vector<UIAnimations*> elements;
    for (int i = 0; i < 3; ++i) {
        elements.push_back(GameObject::Create("Element" + std::to_string(i))->AddComponent<UIAnimations>());
        ui->uiTweenAnim.emplace_back(elements.back());
    }
    ui->startShowingAnim();
    // Checked before any frame, so all elements must be at zero as soon as the call returns;
    // otherwise they would show at full size before their turn.
    for (UIAnimations* element : elements) EXPECT_EQ(element->transform()->localScale(), engine::Vector3::zero());
    // The samples bracket the starts: at 0.2 s only the first element has begun, at 0.35 s the
    // second but not the third, and by 1.35 s all have settled.
    Play(0.2f);
    EXPECT_GT(elements[0]->transform()->localScale().x, 0.0f);
    EXPECT_EQ(elements[1]->transform()->localScale(), engine::Vector3::zero());
    Play(0.15f);
    EXPECT_GT(elements[1]->transform()->localScale().x, 0.0f);
    EXPECT_EQ(elements[2]->transform()->localScale(), engine::Vector3::zero());
    Play(1.0f);
    for (UIAnimations* element : elements) EXPECT_NEAR(element->transform()->localScale().x, 1.0f, 1e-4f);
}

TEST_F(UIControllerScreens, TheFreeSpinCountdownStepsOncePerSecondFromWhatIsLeft) {
    engine::Device::SetClock({2026, 3, 2, 10, 0, 5});
    Create();
    PlayerprefSave::SetTimeSpin(300);
    // Of 300 s, 100 have passed, which leaves 200, or 03:20. The first frame already takes one
    // step, so the text starts at 03:19.
    PlayerprefSave::SetTimeStartSpin(Utils::timeNow() - 100);
    ui->txtTimeNextSpin = Text("NextSpin");
    Play(frameSeconds);
    EXPECT_EQ(ui->txtTimeNextSpin->text, "03:19");
    EXPECT_FALSE(ui->_isSpin);
    Play(1.0f);
    EXPECT_EQ(ui->txtTimeNextSpin->text, "03:18");
}

TEST_F(UIControllerScreens, ALoadSpinWhileTheCountdownRunsKeepsItToOneStepASecond) {
    engine::Device::SetClock({2026, 3, 2, 10, 0, 5});
    Create();
    PlayerprefSave::SetTimeSpin(300);
    PlayerprefSave::SetTimeStartSpin(Utils::timeNow() - 100);
    ui->txtTimeNextSpin = Text("NextSpin");
    Play(0.5f);
    ui->LoadSpin();  // a spin restarts the countdown while its step waits
    EXPECT_EQ(ui->txtTimeNextSpin->text, "03:19");
    // Two whole seconds fit into these 2.8 s, so 199 goes down to 197. If the interrupted step
    // went on beside the restarted countdown, the text would drop further.
    Play(2.8f);
    EXPECT_EQ(ui->txtTimeNextSpin->text, "03:17");
}

TEST_F(UIControllerScreens, AClockSetBackEndsTheWaitAtOnce) {
    engine::Device::SetClock({2026, 3, 2, 10, 0, 5});
    Create();
    PlayerprefSave::SetTimeSpin(1600);
    // Elapsed time is minus 3600 here, and plain subtraction would stretch the 1600 s wait to 5200
    // s. The wait is expected to be 0 instead, with _isSpin set within the next second.
    PlayerprefSave::SetTimeStartSpin(Utils::timeNow() + 3600);  // the last spin an hour "ahead"
    Play(frameSeconds);
    EXPECT_EQ(ui->timeNextSpin, 0);
    Play(1.0f);
    EXPECT_TRUE(ui->_isSpin);
}

TEST_F(UIControllerScreens, OnTheFirstRunAFreeSpinIsReadyOneSecondAfterTheStart) {
    Create();
    ui->tfTxtSpin = GameObject::Create("SpinText")->transform();
    Play(0.5f);
    EXPECT_FALSE(ui->_isSpin);
    // The label's height follows the state: y is 35 while the spin is not ready and 5 once it is.
    EXPECT_EQ(ui->tfTxtSpin->localPosition(), (engine::Vector3{85, 35, 0}));
    Play(0.6f);
    EXPECT_TRUE(ui->_isSpin);
    EXPECT_EQ(ui->timeNextSpin, 0);
    EXPECT_EQ(ui->tfTxtSpin->localPosition(), (engine::Vector3{85, 5, 0}));
}

TEST_F(UIControllerScreens, GemsCreditTenEachOnArrivalAndLightTheirRowOneSlotEach) {
    StartLevel();
    auto* canvas = GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
    ui->canvasScaler = canvas;
    ui->Pr_diamondFly = GameObject::CreateTemplate("Flying");
    // Rows for 2, 3 and 4 gems, so a row's index is its gem count minus 2; the mission of 3 gems
    // takes index 1.
    for (int gems = 2; gems <= 4; ++gems) {
        GameObject* row = Hidden("Row" + std::to_string(gems));
        auto* slots = row->AddComponent<DiamondUI>();
        slots->imgEndIcon = GameObject::Create("End", row->transform())->AddComponent<engine::Image>();
        for (int i = 0; i < gems; ++i) {
            GameObject* lit = Hidden("Lit");
            slots->OnDiamond.emplace_back(lit);
        }
        ui->diamondUIShow.emplace_back(row);
    }
    ui->LoadUiDiamondGamePlay(1);  // a mission of 3 gems
    ASSERT_EQ(ui->diamondShow.get(), ui->diamondUIShow[1].get());
    EXPECT_FALSE(ui->diamondUIShow[0]->activeSelf());
    EXPECT_TRUE(ui->diamondUIShow[1]->activeSelf());

    const int before = PlayerPrefsController::Diamond();
    ui->StarFly({0, 0, 0});
    Play(0.3f);
    // The second gem leaves 0.3 s after the first. At 0.9 s neither has landed, at 1.1 s the first
    // has, and at 1.4 s both have, so each is credited on its own arrival.
    ui->StarFly({1, 0, 1});
    Play(0.6f);
    EXPECT_EQ(PlayerPrefsController::Diamond(), before) << "nothing is credited before a gem arrives";
    Play(0.2f);
    EXPECT_EQ(PlayerPrefsController::Diamond(), before + 10);
    Play(0.3f);
    EXPECT_EQ(PlayerPrefsController::Diamond(), before + 20);
    const auto& lit = ui->diamondShow->GetComponent<DiamondUI>()->OnDiamond;
    EXPECT_TRUE(lit[0]->activeSelf());
    EXPECT_TRUE(lit[1]->activeSelf());
    EXPECT_FALSE(lit[2]->activeSelf());

    ui->LoadUiDiamondGamePlay(7);
    for (const auto& row : ui->diamondUIShow) EXPECT_FALSE(row->activeSelf()) << "no row for 9 gems";
}

TEST_F(UIControllerScreens, InACatchLevelGemsFlyToTheCounterAndEachArrivalPlaysItsBurst) {
    StartLevel();
    manager->isMapChase = true;
    ui->canvasScaler = GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
    ui->Pr_diamondFly = GameObject::CreateTemplate("Flying");
    ui->posFlyDiamond = GameObject::Create("Counter");
    ui->effDiamond = Hidden("Burst");
    // With isMapChase set the target is posFlyDiamond instead of a gem row, and isStarFly holds
    // from this call until the gem lands within the next 1.1 s.
    ui->StarFly({0, 0, 0});
    EXPECT_TRUE(ui->isStarFly);
    EXPECT_EQ(ui->EndPos.get(), ui->posFlyDiamond.get());
    Play(1.1f);
    EXPECT_FALSE(ui->isStarFly);
    EXPECT_TRUE(ui->effDiamond->activeSelf());
}

// No button is pressed here, so the win itself must store level and balance; a player who quits on
// this screen keeps both.
TEST_F(UIControllerScreens, TheFirstWinAnnouncesItsItemAndSavesRewardAndLevelBeforeAnyButton) {
    Win(12.7f);
    EXPECT_EQ(PlayerPrefsController::Level(), 1);
    EXPECT_EQ(ui->diamondWin, 62);
    EXPECT_EQ(PlayerPrefsController::Diamond(), diamondsAtStart + 62);
    EXPECT_EQ(ui->txtDiamondWin->text, "+ 62");
    EXPECT_EQ(ui->txtLevelWin->text, "Level 1");
    EXPECT_EQ(ui->WinTutorialTxt->text, "Enemy cannot see you in 5 seconds");
    EXPECT_EQ(ui->WinTutorialImg->sprite, ui->newItemSprite[0]);
    EXPECT_TRUE(ui->textUnlockNewItem->activeSelf());
    EXPECT_TRUE(ui->WinTutorialImg->gameObject()->activeSelf());
    EXPECT_FALSE(ui->CameraViewWinOver->activeSelf()) << "the item takes the camera view's place";
    EXPECT_FALSE(ui->UIPlayGame->activeSelf());
    EXPECT_TRUE(ui->btnX5->enabled());
}

TEST_F(UIControllerScreens, AWinOnLevelTwoShowsTheCameraViewAndNoItem) {
    SaveLaunchedProgress(1, 0);
    Win(5.0f);
    EXPECT_EQ(PlayerPrefsController::Level(), 2);
    EXPECT_EQ(ui->txtLevelWin->text, "Level 2");
    EXPECT_TRUE(ui->CameraViewWinOver->activeSelf());
    EXPECT_FALSE(ui->textUnlockNewItem->activeSelf());
    EXPECT_FALSE(ui->WinTutorialImg->gameObject()->activeSelf());
    EXPECT_FALSE(ui->effectBehindItem->gameObject()->activeSelf());
}

TEST_P(UIControllerNewItems, AWinAnnouncesTheItemOfItsRowOrShowsTheCameraView) {
    const NewItemCase& c = GetParam();
    SaveLaunchedProgress(c.completedBefore, 0);
    Win(5.0f);
    const bool announced = c.row >= 0;
    EXPECT_EQ(ui->txtLevelWin->text, "Level " + std::to_string(c.completedBefore + 1));
    EXPECT_EQ(ui->textUnlockNewItem->activeSelf(), announced);
    EXPECT_EQ(ui->WinTutorialImg->gameObject()->activeSelf(), announced);
    EXPECT_EQ(ui->WinTutorialTxt->gameObject()->activeSelf(), announced);
    EXPECT_EQ(ui->effectBehindItem->gameObject()->activeSelf(), announced) << "the glow spins behind an item";
    EXPECT_EQ(ui->CameraViewWinOver->activeSelf(), !announced);
    // Must come before the lookups below: a row of -1 cast to size_t would index far outside the
    // six sprites.
    if (!announced) return;
    EXPECT_EQ(ui->WinTutorialImg->sprite, ui->newItemSprite[static_cast<size_t>(c.row)]);
    EXPECT_EQ(ui->WinTutorialTxt->text, c.text);
}

// The first number is the level before the win, so items are announced on winning Levels 1, 3, 5,
// 7, 10 and 15, while Levels 4, 14 and 16 show the camera view.
INSTANTIATE_TEST_SUITE_P(
    Rows, UIControllerNewItems,
    ::testing::Values(NewItemCase{0, 0, "Enemy cannot see you in 5 seconds"},
                      NewItemCase{2, 1, "Freeze both you and the enemy"},
                      NewItemCase{4, 2, "Deal damage and stun both you and the enemy"},
                      NewItemCase{6, 3, "With that you can fight back the enemy"},
                      NewItemCase{9, 4, "Slow down anyone step on that"},
                      NewItemCase{14, 5, "Give you some HP"},
                      // The neighbours of the rows announce nothing.
                      NewItemCase{3, -1, ""}, NewItemCase{13, -1, ""}, NewItemCase{15, -1, ""}));

TEST_F(UIControllerScreens, TheFiveFoldVideoAddsFiveTimesTheRewardOnceAndSaysSo) {
    Win(12.7f);
    const int afterWin = PlayerPrefsController::Diamond();
    ui->btnX5Click();
    EXPECT_EQ(ui->typeReward, TypeRewardVideo::x5);
    Play(6.0f);  // the video plays to its end
    EXPECT_EQ(PlayerPrefsController::Diamond(), afterWin + 310) << "six times the reward in all";
    EXPECT_EQ(LastMessage(), "+ 310");
    EXPECT_FALSE(ui->btnX5->enabled());
    // Called directly, past the disabled button, so the method itself must refuse a second
    // payment. It is also no click, which is why only one button_click is counted.
    ui->X5Gems();
    EXPECT_EQ(PlayerPrefsController::Diamond(), afterWin + 310) << "the offer is used once";
    EXPECT_EQ(CountEvents("button_click"), 1);
}

// A full disk at the win: no reward, level or key is kept, so none is shown or multiplied.
TEST_F(UIControllerScreens, AWinThatCannotBeSavedPaysNothingAndSaysSo) {
    SaveLaunchedProgress(1, 0);
    StartLevel();
    ui->timePlay = 5.0f;
    // Saves begin to fail only now, after the level has started, so start-up is unaffected and the
    // win is what cannot be kept. This is why the Win helper is not used.
    FailSaves();
    manager->GameWin();
    Play(2.1f);
    ASSERT_TRUE(ui->panelGameWin->activeSelf());
    EXPECT_EQ(PlayerPrefsController::Level(), 1);
    EXPECT_EQ(PlayerPrefsController::Diamond(), diamondsAtStart);
    EXPECT_EQ(ui->txtDiamondWin->text, "+ 0");
    EXPECT_EQ(LastMessage(), UIController::kNotSavedMessage);
    EXPECT_FALSE(ui->btnX5->enabled());
}

TEST_F(UIControllerScreens, AFiveFoldBonusThatCannotBeSavedIsNotPaidAndTheOfferStays) {
    Win(12.7f);
    const int afterWin = PlayerPrefsController::Diamond();
    FailSaves();
    ui->btnX5Click();
    // Long enough for the video to finish and its reward to arrive, yet short enough for the
    // message, which hides itself, to be still on screen for LastMessage.
    Play(6.0f);
    EXPECT_EQ(PlayerPrefsController::Diamond(), afterWin);
    EXPECT_EQ(LastMessage(), UIController::kNotSavedMessage);
    EXPECT_TRUE(ui->btnX5->enabled());
}

TEST_F(UIControllerScreens, HugeRewardsSaturateInsteadOfWrapping) {
    // Replaces the fixture's 50. Adding 12 for the time left would pass the largest int by 7, and
    // the balance and the fivefold bonus would pass it too; each is expected to stop at the limit.
    for (DataLevel& record : levels) record.Reward = kIntMax - 5;
    Win(12.7f);
    EXPECT_EQ(ui->diamondWin, kIntMax);
    EXPECT_EQ(PlayerPrefsController::Diamond(), kIntMax);
    ui->btnX5Click();
    Play(6.0f);
    EXPECT_EQ(PlayerPrefsController::Diamond(), kIntMax);
}

TEST_F(UIControllerScreens, TheLossScreenShowsTheGemsOfTheAttemptAndAContinueRefillsTheTimer) {
    LoseOnTime(3);
    EXPECT_EQ(ui->txtDiamondLose->text, "+ 30");
    EXPECT_EQ(ui->txtLevelLose->text, "Level 1");
    EXPECT_EQ(PlayerPrefsController::Diamond(), diamondsAtStart) << "a loss credits nothing more";
    ui->btnContinueClick();
    EXPECT_EQ(ui->typeReward, TypeRewardVideo::gamecontinue);
    Play(6.0f);
    EXPECT_EQ(manager->gameState, GameState::GameStart);
    EXPECT_FALSE(ui->panelGameOver->activeSelf());
    EXPECT_TRUE(ui->UIPlayGame->activeSelf());
    // Refilled as the reward arrived, about a second ago.
    EXPECT_GT(ui->timePlay, static_cast<float>(levels[0].Time_LV) - 1.5f);
    EXPECT_LE(ui->timePlay, static_cast<float>(levels[0].Time_LV));
    EXPECT_EQ(ui->tempTimePlay, 0.0f) << "the bar's full time stays as it was";
}

TEST_F(UIControllerScreens, ASecondTapDuringAVideoChangesNeitherItsPurposeNorTheGrant) {
    using Upgrade = UIController::TypeItemUpgrade;
    LoseOnTime(0);
    const int before = PlayerPrefsController::Diamond();
    ui->btnContinueClick();
    Play(1.0f);
    // Both calls come one second into the continue video and ask for other rewards. typeReward
    // must keep the running video's purpose, since it decides what the reward grants when it
    // arrives.
    ui->btnX5Click();  // the video is still on screen
    ui->WatchItemUpgradeVideo(Upgrade::DAMEGE);
    EXPECT_EQ(ui->typeReward, TypeRewardVideo::gamecontinue);
    Play(6.0f);
    EXPECT_EQ(manager->gameState, GameState::GameStart);
    EXPECT_EQ(PlayerPrefsController::Diamond(), before);
    EXPECT_EQ(PlayerPrefsController::LevelDamage(), 0) << "the continue video grants no upgrade";

    // An upgrade video, and another card's video button tapped while it plays.
    RemoteDataController::Instance()->upgradeData = {{1, 100, 150, 20, 0}, {2, 150, 175, 25, 5}, {3, 200, 200, 30, 10}};
    ui->WatchItemUpgradeVideo(Upgrade::HITPOINT);
    Play(1.0f);
    // The same with two upgrade cards: typeItemUpgrade has to stay on HITPOINT as well, so the
    // level goes to the card whose video was watched. The balance does not move, as the video
    // stands in for the price.
    ui->WatchItemUpgradeVideo(Upgrade::DAMEGE);
    ui->btnX5Click();
    EXPECT_EQ(ui->typeItemUpgrade, Upgrade::HITPOINT);
    EXPECT_EQ(ui->typeReward, TypeRewardVideo::upgrate);
    Play(6.0f);
    EXPECT_EQ(PlayerPrefsController::LevelHitpoint(), 1);
    EXPECT_EQ(PlayerPrefsController::LevelDamage(), 0);
    EXPECT_EQ(PlayerPrefsController::Diamond(), before);
}

TEST_F(UIControllerScreens, TheLatestRequestsPurposeIsWhatAnArrivingRewardGrants) {
    LoseOnTime(0);
    // Purpose and reward are set off by hand, with no video, to isolate how the handler chooses
    // what to grant.
    ui->typeReward = TypeRewardVideo::x5;
    ui->OncompleteRewardVideo({});
    EXPECT_EQ(manager->gameState, GameState::GameOver) << "an x5 reward does not continue";
    ui->typeReward = TypeRewardVideo::spin;
    ui->OncompleteRewardVideo({});
    EXPECT_EQ(manager->gameState, GameState::GameOver) << "other purposes grant nothing here";
    ui->typeReward = TypeRewardVideo::gamecontinue;
    ui->OncompleteRewardVideo({});
    EXPECT_EQ(manager->gameState, GameState::GameStart);
    // typeReward is still gamecontinue, so it is the running state that makes this second arrival
    // do nothing.
    ui->OncompleteRewardVideo({});
    EXPECT_EQ(manager->gameState, GameState::GameStart) << "a running level is not continued again";
}

TEST_F(UIControllerScreens, ARewardArrivingAfterTheScreenWasReloadedGrantsNothing) {
    LoseOnTime(0);
    ui->btnContinueClick();
    Play(1.0f);
    // The ad services outlive the controller and keep being updated, so the reward falls due when
    // no controller exists any more. The manager is still there to show that the level was not
    // continued.
    engine::Destroy(ui->gameObject());
    Play(6.0f);
    EXPECT_EQ(UIController::Instance(), nullptr);
    EXPECT_EQ(manager->gameState, GameState::GameOver);
}

TEST_P(UIControllerWithoutVideos, AContinueWithoutAVideoLeavesTheLossScreenAsItWas) {
    LoseOnTime(0);
    ui->btnContinueClick();
    if (GetParam() == engine::AdFill::None) {
        // With no fill the message is up straight after the click, before any frame has run; the
        // failing show is checked only by its outcome below.
        EXPECT_EQ(LastMessage(), "Please check your network connection!");
    }
    Play(6.0f);
    EXPECT_EQ(manager->gameState, GameState::GameOver);
    EXPECT_TRUE(ui->panelGameOver->activeSelf());
    // A request that came to nothing must not leave the controller waiting for a video, so a
    // second press has to count as well.
    ui->btnContinueClick();  // and the button still works
    EXPECT_EQ(CountEvents("button_click"), 2);
}

INSTANTIATE_TEST_SUITE_P(Ads, UIControllerWithoutVideos, ::testing::Values(engine::AdFill::None, engine::AdFill::Fail));
