// A full disk on the shipped screens that grant: a grant that cannot be saved leaves the saved
// progress as it was, reports nothing, says so once, and the screen still offers it; once the
// disk frees, the same tap grants it.
#include "core/Utils.h"
#include "data/PlayerprefSave.h"
#include "data/SaveKeys.h"
#include "flow/GameManager.h"
#include "map/SCR_Pool.h"
#include "platform/ads/AdSdk.h"
#include "platform/analytics/MemoryAnalyticsSink.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/SettingsStore.h"
#include "rewards/ControlBestReward.h"
#include "rewards/DailogDailyReward.h"
#include "rewards/FortuneWheelController.h"
#include "rewards/ItemReward.h"
#include "scenes/MainScreenScene.h"
#include "ui/TutorialManager.h"
#include "ui/motion/SmallMotions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <memory>
#include <string>
#include <string_view>

namespace {

// Puts every row of a table of grants through the same course: open a screen, act while saving
// fails, compare the saved progress and the reports with those from before, then let saving work
// and act again. A GrantCase supplies the opening, the act and the check as functions that receive
// the fixture, which is why the helpers they use are public. The act runs twice with no reset in
// between, so it must still be possible on the screen that the failed attempt left behind.
constexpr float kEndScreenSeconds = 6.0f;
constexpr float kVideoSeconds = 20.0f;
constexpr int kCostumes = 12;

// Declared ahead because the two types need each other: the case's functions take the fixture, and
// the fixture's base needs the complete case.
class UnsavedGrants;

// `screen` also becomes the end of the test's name, so it has to be unique and made of letters and
// digits.
struct GrantCase {
    const char* screen;
    std::function<void(UnsavedGrants&)> open;
    std::function<void(UnsavedGrants&)> act;
    std::function<bool()> granted;  // what the act grants, seen on the screen
};

// GoogleTest finds this by its name and prints the screen for a failing case in place of the raw
// bytes of the object.
void PrintTo(const GrantCase& c, std::ostream* os) { *os << c.screen; }

class UnsavedGrants : public MainScreenScene, public ::testing::WithParamInterface<GrantCase> {
public:
    using MainScreenScene::Play;
    using MainScreenScene::Ui;

    UnsavedGrants() { services.AddAnalyticsSink(analytics); }

    // Level `completed` + 1, past the tutorial unless `tutorialStep` says otherwise.
    void Open(int completed, int tutorialStep = 3) {
        // Both values are saved before the launch, so the scene already finds them when it starts.
        engine::PlayerPrefs::SetInt(SaveKeys::TutorialStep, tutorialStep);
        PlayerprefSave::UnlockCostume(0);
        Launch(completed, 500);
    }
    void Tap(std::string_view widget) {
        ASSERT_TRUE(TapWidget(widget));
        Play(0.1f);
    }
    // Taps `widget` and watches the rewarded video it asks for to its end.
    void TapForVideo(std::string_view widget) {
        Tap(widget);
        // Ends as soon as no video is showing, or after 20 s at most. If the tap brought up no
        // video, the loop does not run at all.
        for (float t = 0; t < kVideoSeconds && engine::AdSdk::Instance().Showing(); t += frameSeconds) Play(frameSeconds);
        // Lets the scene run on a little after the video, so that what the reward changed is on
        // the screen when the case looks.
        Play(0.1f);
    }
    void WinALevel() {
        Tap("BtnPlay");
        Play(4.7f);
        GameManager::Instance()->GameWin();
        Play(kEndScreenSeconds);
    }
    static FortuneWheelController& Wheel() {
        return *Ui().fortuneWheel->transform()->Find("Wheel")->gameObject()->GetComponent<FortuneWheelController>();
    }
    static ControlBestReward& Chest() { return *Ui().keyChestUI->GetComponent<ControlBestReward>(); }
    static ItemReward& Box(size_t i) { return *Chest().itemReward[i]->GetComponent<ItemReward>(); }
    // The win's next button at the third key.
    void OpenChest() {
        // The number of keys decides what the next button does: with the chest's full count saved,
        // it opens the chest and not the next level.
        PlayerprefSave::SetkeyReward(PlayerprefSave::kChestKeys);
        Ui().btnNextClick();
        Play(0.1f);
    }
    // False for an empty reference as well, so callers need no check of their own.
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }

    // The saved progress a screen can grant.
    static std::map<std::string, int> Progress() {
        std::map<std::string, int> saved;
        for (std::string_view key : {SaveKeys::Level, SaveKeys::Diamond, SaveKeys::LevelHitPoint, SaveKeys::LevelDamage,
                                     SaveKeys::LevelBooster, SaveKeys::CostumeCurrent, SaveKeys::Coin, SaveKeys::KeyReward,
                                     SaveKeys::DayDaily, SaveKeys::DayOfYear, SaveKeys::TimeSpin, SaveKeys::TimeStartSpin,
                                     SaveKeys::CountSpin, SaveKeys::SpinTime, SaveKeys::SpinAgain, SaveKeys::TutorialStep}) {
            saved[std::string(key)] = engine::PlayerPrefs::GetInt(key);
        }
        for (int id = 0; id < kCostumes; ++id) {
            const std::string key = std::string(SaveKeys::CustomUnlockPrefix) + std::to_string(id);
            // For a costume the presence of its key is recorded, not its value. The key is the
            // prefix followed by the id, so costume 2 has the prefix with a 2 after it.
            saved[key] = engine::PlayerPrefs::HasKey(key);
        }
        return saved;
    }
    // Events that report a change (button clicks and ad steps report taps and videos).
    int Reports() const {
        const auto& events = analytics->Events();
        // Tapping and watching a video send their own events even when the grant fails. Counting
        // them would make the totals differ without anything having been granted.
        return static_cast<int>(std::count_if(events.begin(), events.end(), [](const engine::AnalyticsEvent& e) {
            return e.name != "button_click" && !e.name.starts_with("videoads") && !e.name.starts_with("fullads");
        }));
    }
    static int NotSavedMessages() {
        // The pool's list can also hold empty entries and messages that are switched off, so only
        // an active one with exactly this text counts.
        const auto& shown = SCR_Pool::GetObjectList(Ui().objMessager.get());
        return static_cast<int>(std::count_if(shown.begin(), shown.end(), [](const engine::Ref<engine::GameObject>& m) {
            const CanvasMessage* message = m ? m->GetComponent<CanvasMessage>() : nullptr;
            return message && m->activeSelf() && message->txtText->text == UIController::kNotSavedMessage;
        }));
    }

    std::shared_ptr<engine::MemoryAnalyticsSink> analytics = std::make_shared<engine::MemoryAnalyticsSink>();
};

}  // namespace

TEST_P(UnsavedGrants, NothingUnsavedIsGrantedOrReportedAndTheSameTapWorksOnceTheDiskFrees) {
    const GrantCase& c = GetParam();
    c.open(*this);
    // A case that already counts as granted would pass the last check without its act doing
    // anything.
    ASSERT_FALSE(c.granted()) << "set up before the grant";
    // Taken after the opening, so what the set-up saved and reported belongs to the starting
    // point.
    const std::map<std::string, int> before = Progress();
    const int reports = Reports();

    FailSaves();
    c.act(*this);
    EXPECT_EQ(Progress(), before);
    EXPECT_EQ(Reports(), reports) << "nothing unsaved is reported";
    // Exactly one: none would leave the player without a reason, and two would mean that the
    // failure was handled twice on its way up.
    EXPECT_EQ(NotSavedMessages(), 1) << "the player is told, once";
    EXPECT_FALSE(c.granted());

    FailSaves(false);
    // The same act on the same screen, with nothing reopened, so the failed attempt must not have
    // used up the offer.
    c.act(*this);
    EXPECT_TRUE(c.granted()) << "the screen still offers it";
    // The screen alone is not enough: the grant must have reached the saved values as well.
    EXPECT_NE(Progress(), before);
}

// The key row holds the back button back until the keys are spent; a full disk spends none.
TEST_F(UnsavedGrants, AChestBoxThatCannotBeSavedOffersTheWayBackAndTheKeysStay) {
    Open(4);
    OpenChest();
    FailSaves();
    Tap("ChestBox0");
    // The box could not be paid for, so no key was spent and the row never empties. The way out
    // has to appear nonetheless.
    EXPECT_TRUE(Shown(Chest().btnBack));
    Tap("BtnChestBack");
    Play(0.5f);
    EXPECT_EQ(PlayerprefSave::keyReward(), PlayerprefSave::kChestKeys) << "kept for the next chest";
    EXPECT_FALSE(Shown(Ui().keyChestUI)) << "the next level's main screen";
}

INSTANTIATE_TEST_SUITE_P(
    Screens, UnsavedGrants,
    ::testing::Values(
        GrantCase{"FreeSpin",
                  [](UnsavedGrants& on) {
                      on.Open(2);
                      on.Tap("BtnWheel");
                      ASSERT_TRUE(UnsavedGrants::Ui()._isSpin);
                  },
                  [](UnsavedGrants& on) { on.Tap("BtnSpin"); },
                  [] { return UnsavedGrants::Wheel().spinning; }},
        GrantCase{"VideoSpin",
                  [](UnsavedGrants& on) {
                      on.Open(2);
                      PlayerprefSave::SetTimeStartSpin(Utils::timeNow());  // the wait runs: a spin by video
                      // The saved start time was changed behind the screen's back, so it is read
                      // again before the wheel opens.
                      UnsavedGrants::Ui().LoadSpin();
                      on.Tap("BtnWheel");
                  },
                  [](UnsavedGrants& on) { on.TapForVideo("BtnSpin"); },
                  [] { return UnsavedGrants::Wheel().spinning; }},
        GrantCase{"DailyGift",
                  [](UnsavedGrants& on) {
                      on.Open(2);
                      // The launch has already settled whether to show the gift, so the scene is
                      // loaded again once these values are saved.
                      engine::PlayerPrefs::SetInt(SaveKeys::FirstTime, 1);
                      PlayerprefSave::SetDayOfYear(0);  // today's gift is still to claim
                      engine::SceneManager::Load(1);
                      on.Play(0.5f);
                  },
                  [](UnsavedGrants& on) { on.Tap("BtnClaimDaily"); },
                  [] {
                      // The dialog's component sits on the parent of the object that the UI refers
                      // to.
                      const auto* gift = UnsavedGrants::Ui().dailyRewardUI->transform()->parent()->gameObject();
                      return gift->GetComponent<DailogDailyReward>()->checkClose;
                  }},
        GrantCase{"ChestBox",
                  [](UnsavedGrants& on) {
                      on.Open(4);
                      on.OpenChest();
                  },
                  [](UnsavedGrants& on) { on.Tap("ChestBox0"); },
                  [] { return UnsavedGrants::Box(0)._isOpen && PlayerprefSave::keyOpenRewards == 2; }},
        GrantCase{"ChestKeysByVideo",
                  [](UnsavedGrants& on) {
                      // The three taps spend all the keys, which makes way for the offer of new
                      // ones by video. The case then counts as granted when three are there again.
                      on.Open(4);
                      on.OpenChest();
                      for (int box = 0; box < 3; ++box) on.Tap("ChestBox" + std::to_string(box));
                      on.Play(1.0f);
                  },
                  [](UnsavedGrants& on) { on.TapForVideo("BtnVideoKey"); },
                  [] { return PlayerprefSave::keyOpenRewards == 3; }},
        GrantCase{"ShopVideoUnlock",
                  [](UnsavedGrants& on) {
                      // Two completed levels are enough for costume 2, so its tile has no lock
                      // cover and takes the tap.
                      on.Open(2);
                      on.Tap("BtnShop");
                  },
                  [](UnsavedGrants& on) { on.TapForVideo("ShopTile2"); },
                  [] { return PlayerprefSave::CheckUnlockCostume(2); }},
        GrantCase{"ShopSelection",
                  [](UnsavedGrants& on) {
                      PlayerprefSave::UnlockCostume(1);
                      on.Open(2);
                      // Put back to 0 before the shop opens, so that choosing tile 1 is a change
                      // that has to be saved.
                      PlayerprefSave::SetCurrentCostume(0);
                      on.Tap("BtnShop");
                  },
                  [](UnsavedGrants& on) { on.Tap("ShopTile1"); },
                  [] { return PlayerprefSave::CurrentCostume() == 1; }},
        GrantCase{"NewCostumeDialog",
                  [](UnsavedGrants& on) {
                      on.Open(0);  // the win of level 1 reaches costume 1
                      on.WinALevel();
                      ASSERT_TRUE(UnsavedGrants::Shown(UnsavedGrants::Ui().unlockNewSkinUI));
                  },
                  [](UnsavedGrants& on) { on.TapForVideo("BtnVideoUnlockSkin"); },
                  [] { return PlayerprefSave::CheckUnlockCostume(1); }},
        GrantCase{"TutorialStep",
                  [](UnsavedGrants& on) { on.Open(1, 0); },
                  [](UnsavedGrants& on) { on.Tap("BtnTutorialUpgrade"); },
                  [] { return TutorialManager::Instance()->tutorialStep == 1; }}),
    [](const ::testing::TestParamInfo<GrantCase>& row) { return std::string(row.param.screen); });
