// The daily gift on the shipped game scene: when it shows, the claim, the five-day cycle and the
// calendar day it is remembered by.
#include "data/FirstLoginDataManager.h"
#include "data/PlayerPrefsController.h"
#include "data/PlayerprefSave.h"
#include "data/SaveKeys.h"
#include "flow/GameManager.h"
#include "platform/ads/AdSdk.h"
#include "platform/analytics/MemoryAnalyticsSink.h"
#include "platform/device/Device.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/SettingsStore.h"
#include "rewards/DailogDailyReward.h"
#include "rewards/ItemDailyReward.h"
#include "scenes/GameScenes.h"
#include "support/SceneTest.h"
#include "ui/UIController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

namespace {

// Loads the shipped game scene under a chosen calendar date, taps its widgets and checks the daily
// gift through the saved values, the dialog's tiles and the gem balance. A test writes its saved
// state first and then calls Open, because the scene decides from the save and the clock whether
// to show the dialog. Saved values outlive a scene reload, so a second Open in the same test
// carries on from the claim before it. Day positions count from zero: a saved day of 1 means the
// second tile.
constexpr float kLoadingSeconds = 4.5f;
// Two neighbouring days of a year without a leap day: 2 March is day 31 + 28 + 2 = 61 and 3 March
// is day 62, so a claim on the first leaves the second open.
const engine::LocalDateTime kMarch2{2027, 3, 2, 10, 0, 0};
const engine::LocalDateTime kMarch3{2027, 3, 3, 10, 0, 0};
// The shipped daily-reward table's Reward column.
constexpr int kRewards[] = {100, 150, 200, 250, 500};

class DailyGift : public test_kit::SceneTest {
protected:
    // The sink joins before a test can start the game, so Count also sees events sent during
    // start-up.
    DailyGift() : SceneTest({}, 1 / 60.0f) { services.AddAnalyticsSink(analytics); }
    // The first-login flag sits in a singleton that outlives the fixture. Without the reset, the
    // fresh-install test would leave it true for the next test in the same process.
    ~DailyGift() override { FirstLoginDataManager::Instance().firstLogin = false; }

    // A returning player: the first-run set-up is behind them.
    void Returning(int level = 0) {
        // These saves must be in place before the first Open, or the scene starts as a fresh
        // install and holds the gift back. The level counts from zero, so the default 0 is the
        // first level.
        PlayerPrefsController::setFirtApp(1);
        PlayerprefSave::FirstOpenGame();
        engine::PlayerPrefs::SetInt(SaveKeys::FirstTime, 1);
        PlayerPrefsController::SetLevel(level);
    }
    // The clock is set before the scene loads, so the load already sees the new date. Only the
    // first call starts the game and sits through its loading; later calls reload scene 1 in the
    // same world, which keeps the saved values and the singletons.
    void Open(const engine::LocalDateTime& at) {
        engine::Device::SetClock(at);
        if (!started_) {
            StartGame(world);
            started_ = true;
            Play(kLoadingSeconds);
        } else {
            engine::SceneManager::Load(1);
            Play(0.5f);
        }
    }
    // The ad SDK is advanced by hand before each frame, by the same step as the scene. The loop
    // runs while t is below the target, so a positive time shorter than one frame still plays one
    // whole frame.
    void Play(float seconds) {
        for (float t = 0; t < seconds; t += frameSeconds) {
            engine::AdSdk::Instance().Update(frameSeconds);
            Frame();
        }
    }
    // Answers false rather than failing when there is no UI controller or no dialog object. It
    // asks for activity in the hierarchy, so a dialog under an inactive parent counts as hidden.
    static bool Shown() {
        const UIController* ui = UIController::Instance();
        return ui && ui->dailyRewardUI && ui->dailyRewardUI->activeInHierarchy();
    }
    // The dialog's component sits on the parent of the object that is shown and hidden, hence the
    // step up. Nothing is checked for null here, so call it, and Tile which builds on it, only
    // once a scene is open.
    static DailogDailyReward& Gift() {
        return *UIController::Instance()->dailyRewardUI->transform()->parent()->gameObject()->GetComponent<DailogDailyReward>();
    }
    static ItemDailyReward& Tile(int i) { return *Gift().arrayGift[static_cast<size_t>(i)]->GetComponent<ItemDailyReward>(); }
    static bool GiftBadge() {
        const engine::Ref<engine::GameObject>& badge = UIController::Instance()->iconInfoGift;
        return badge && badge->activeInHierarchy();
    }
    // A claimable day that no claim has taken yet.
    static void Unclaimed(int day) {
        // Day of the year 0 matches no date, since 1 January is day 1, so the claim check cannot
        // take it for today. Tests that claim on the same date in a loop need this before each
        // pass.
        PlayerprefSave::SetDayDaily(day);
        PlayerprefSave::SetDayOfYear(0);
    }
    int Count(std::string_view name) const {
        const auto& events = analytics->Events();
        return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const auto& e) { return e.name == name; }));
    }

    // Keeps StartGame to one call per world; further opens go through the scene manager.
    bool started_ = false;
    std::shared_ptr<engine::MemoryAnalyticsSink> analytics = std::make_shared<engine::MemoryAnalyticsSink>();
};

}  // namespace

// Starts at position 1, the second tile, worth 150 gems. One claim must tick nothing early, pay
// once, move the position to 2 and save the date.
TEST_F(DailyGift, AClaimedGemDayAddsItsTableRewardAndMovesTheCycleOn) {
    Returning();
    PlayerprefSave::SetDayDaily(1);
    Open(kMarch2);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Tile(1).txtDescription->text, std::to_string(kRewards[1])) << "the tile shows its gems";
    EXPECT_TRUE(Tile(0).iconReceived->activeSelf());
    EXPECT_FALSE(Tile(1).iconReceived->activeSelf());
    EXPECT_TRUE(Tile(1).objToday->activeSelf());
    EXPECT_EQ(Tile(2).txtDescription->text, "Character") << "a costume not owned yet";
    // The balance is read before the tap, so the check measures the gain alone and does not depend
    // on what the save held.
    const int diamonds = PlayerPrefsController::Diamond();
    ASSERT_TRUE(TapWidget("BtnClaimDaily"));
    // The dialog is still closing, so the button can be tapped again; the payment and the position
    // below must each have moved by a single step all the same.
    ASSERT_TRUE(TapWidget("BtnClaimDaily")) << "the second tap within 0.7 s";
    EXPECT_EQ(PlayerPrefsController::Diamond(), diamonds + kRewards[1]) << "granted once";
    EXPECT_EQ(PlayerprefSave::DayDaily(), 2);
    EXPECT_EQ(PlayerprefSave::DayOfYear(), kMarch2.DayOfYear());
    Play(1.2f);
    EXPECT_FALSE(Shown()) << "closed by its animation";
}

// No position is set, so the cycle begins at tile 0. After the claim, a reload on the same date
// stays quiet and a reload one day later offers tile 1 with tile 0 ticked.
TEST_F(DailyGift, ClaimedTodayShowsNothingAndTomorrowTheNextTile) {
    Returning();
    Open(kMarch2);
    ASSERT_TRUE(Shown());
    ASSERT_TRUE(TapWidget("BtnClaimDaily"));
    Play(1.2f);
    Open(kMarch2);
    EXPECT_FALSE(Shown()) << "the same day";
    Open(kMarch3);
    ASSERT_TRUE(Shown());
    EXPECT_TRUE(Tile(1).objToday->activeSelf());
    EXPECT_TRUE(Tile(0).iconReceived->activeSelf());
}

// Both dates are day 61: 31 + 28 + 2 in 2027 and 31 + 29 + 1 in 2028. A check by day of the year
// alone would refuse the second gift, so the year is saved with the claim.
TEST_F(DailyGift, TheSameDayOfTheYearAYearLaterGivesTheNextGift) {
    Returning();
    Open(kMarch2);
    ASSERT_TRUE(TapWidget("BtnClaimDaily"));
    Play(1.2f);
    const engine::LocalDateTime yearLater{2028, 3, 1, 10, 0, 0};  // a leap year: day 61, as 2 March 2027
    ASSERT_EQ(yearLater.DayOfYear(), kMarch2.DayOfYear());
    Open(yearLater);
    ASSERT_TRUE(Shown()) << "a year later is another day";
    EXPECT_TRUE(Tile(1).objToday->activeSelf());
    ASSERT_TRUE(TapWidget("BtnClaimDaily"));
    EXPECT_EQ(PlayerprefSave::DayDaily(), 2);
    EXPECT_EQ(PlayerprefSave::DailyYear(), 2028);

    // A claim saved before its year was kept is judged by its day alone.
    engine::PlayerPrefs::DeleteKey(SaveKeys::DailyYear);
    // 2 March 2029 is day 61 again, the same as the claim saved in 2028. With the year key deleted
    // only the day is left to compare, it matches, and the gift stays hidden.
    Open({2029, 3, 2, 10, 0, 0});
    EXPECT_FALSE(Shown());
}

// Position 4 is the last of five, so the claim wraps it to 0 instead of moving to 5.
TEST_F(DailyGift, DayFiveGoesBackToDayOneAndACostumeDayUnlocksItsCostume) {
    Returning();
    PlayerprefSave::SetDayDaily(4);
    Open(kMarch2);
    ASSERT_TRUE(Shown());
    // The costume must not be owned yet: an owned one turns the day into gems and the checks below
    // would test another path.
    ASSERT_FALSE(PlayerprefSave::CheckUnlockCostume(5));
    ASSERT_TRUE(TapWidget("BtnClaimDaily"));
    EXPECT_TRUE(PlayerprefSave::CheckUnlockCostume(5));
    EXPECT_EQ(PlayerprefSave::CurrentCostume(), 5);
    EXPECT_EQ(PlayerprefSave::DayDaily(), 0);
}

// Position 2 normally gives costume 3. Owning it beforehand makes the tile show, and the claim
// pay, the table's 200 gems.
TEST_F(DailyGift, AnOwnedCostumeDayGivesGemsAndABrokenDayRestartsTheCycle) {
    Returning();
    PlayerprefSave::UnlockCostume(3);
    PlayerprefSave::SetDayDaily(2);
    Open(kMarch2);
    EXPECT_EQ(Tile(2).txtDescription->text, std::to_string(kRewards[2]));
    const int diamonds = PlayerPrefsController::Diamond();
    ASSERT_TRUE(TapWidget("BtnClaimDaily"));
    EXPECT_EQ(PlayerPrefsController::Diamond(), diamonds + kRewards[2]);

    // 9 lies outside the positions 0 to 4. Opening the scene must repair both the dialog's own day
    // and the saved one. The next date is needed because 2 March was claimed just above.
    PlayerprefSave::SetDayDaily(9);
    Open(kMarch3);
    EXPECT_EQ(Gift().dayHaveGift, 0);
    EXPECT_EQ(PlayerprefSave::DayDaily(), 0);
}

TEST_F(DailyGift, OnFirstInstallItWaitsForTheThirdLevel) {
    Open(kMarch2);  // a fresh install
    EXPECT_TRUE(FirstLoginDataManager::Instance().firstLogin);
    EXPECT_FALSE(Shown()) << "level 0";
    // Level 2 is the third level, counted from zero. The first-login flag is still set from the
    // first Open, so it is the level that lets the gift through.
    PlayerPrefsController::SetLevel(2);
    Open(kMarch2);
    EXPECT_TRUE(Shown()) << "the third level";
}

// Today's tile and the saved position part ways after a claim: the position is already 2, while
// the dialog must still mark tile 1 as today's. The second pass reloads the scene, so this has to
// be worked out again from the save.
TEST_F(DailyGift, OnceTodaysGiftIsTakenGiftReopensItTickedWithNothingToClaimAndItCloses) {
    Returning();
    for (const bool restarted : {false, true}) {
        SCOPED_TRACE(restarted ? "after a restart the same day" : "later in the same run");
        Unclaimed(1);
        Open(kMarch2);
        ASSERT_TRUE(Shown());
        EXPECT_TRUE(GiftBadge()) << "a gift waits";
        ASSERT_TRUE(TapWidget("BtnClaimDaily"));
        Play(1.2f);
        if (restarted) Open(kMarch2);
        ASSERT_FALSE(Shown());
        EXPECT_FALSE(GiftBadge());
        const int diamonds = PlayerPrefsController::Diamond();

        ASSERT_TRUE(TapWidget("BtnDaily"));
        ASSERT_TRUE(Shown());
        EXPECT_TRUE(Tile(1).objToday->activeSelf()) << "today's tile is the one claimed";
        EXPECT_TRUE(Tile(1).iconReceived->activeSelf());
        EXPECT_FALSE(Tile(2).objToday->activeSelf());
        EXPECT_FALSE(TapWidget("BtnClaimDaily")) << "no claim is offered";
        EXPECT_EQ(PlayerprefSave::DayDaily(), 2) << "tomorrow's gift stays for tomorrow";
        EXPECT_EQ(PlayerPrefsController::Diamond(), diamonds);
        // Costume 3 belongs to position 2, where the save now points. Reopening the dialog must
        // not hand it out a day early.
        EXPECT_FALSE(PlayerprefSave::CheckUnlockCostume(3)) << "day 3's costume";
        ASSERT_TRUE(TapWidget("BtnCloseDaily"));
        Play(0.5f);
        EXPECT_FALSE(Shown());
    }
}

// The save moves from 0 to 1 behind the open dialog. A claim that trusted the dialog would pay
// again and move it to 2; reading the save at the tap leaves both the gems and the position alone.
TEST_F(DailyGift, AClaimReadsTheSavedDayAtTheTapNotAsTheDialogShowedIt) {
    Returning();
    Open(kMarch2);
    ASSERT_TRUE(Shown());
    PlayerprefSave::ChangeDayRecievedGiftDaily();  // another run of the game claims today's gift meanwhile
    const int diamonds = PlayerPrefsController::Diamond();
    ASSERT_TRUE(TapWidget("BtnClaimDaily"));
    EXPECT_EQ(PlayerPrefsController::Diamond(), diamonds) << "nothing granted twice";
    EXPECT_EQ(PlayerprefSave::DayDaily(), 1);
    EXPECT_TRUE(Tile(0).iconReceived->activeSelf()) << "the claim made elsewhere shows";
    EXPECT_TRUE(TapWidget("BtnCloseDaily"));
}

// No Play call stands between the tap and the checks, so the counter, the runner's mesh and the
// badge must not depend on the dialog's closing animation or on a reload.
TEST_F(DailyGift, WhatAClaimPaysShowsAtOnceOnTheGemCounterAndOnTheRunner) {
    Returning();
    for (const int day : {1, 2}) {  // gems, then costume 3
        SCOPED_TRACE("day " + std::to_string(day + 1));
        Unclaimed(day);
        Open(kMarch2);
        ASSERT_TRUE(TapWidget("BtnClaimDaily"));
        const GameManager* manager = GameManager::Instance();
        EXPECT_EQ(UIController::Instance()->txtDiamond->text, std::to_string(PlayerPrefsController::Diamond()));
        EXPECT_EQ(manager->skinnedMeshPlayer->sharedMesh,
                  manager->dataCharacter->characters[static_cast<size_t>(PlayerprefSave::CurrentCostume())].mesh_skin);
        EXPECT_FALSE(GiftBadge());
    }
    EXPECT_EQ(PlayerprefSave::CurrentCostume(), 3);
    // A fresh scene has to dress its runner from the saved costume, since the mesh set at the
    // claim belonged to the scene before.
    Open(kMarch3);
    const GameManager* next = GameManager::Instance();
    EXPECT_EQ(next->skinnedMeshPlayer->sharedMesh, next->dataCharacter->characters[3].mesh_skin)
        << "the next scene wears it too";
    EXPECT_EQ(Count("character_unlock"), 0) << "the event catalogue has no daily-gift unlock";
}
