// The daily gift on the shipped game scene: when it shows, the claim, the five-day cycle and the
// calendar day it is remembered by.
#include "data/FirstLoginDataManager.h"
#include "data/PlayerPrefsController.h"
#include "data/PlayerprefSave.h"
#include "data/SaveKeys.h"
#include "platform/ads/AdSdk.h"
#include "platform/device/Device.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/SettingsStore.h"
#include "rewards/DailogDailyReward.h"
#include "rewards/ItemDailyReward.h"
#include "scenes/GameScenes.h"
#include "support/SceneTest.h"
#include "ui/UIController.h"

#include <gtest/gtest.h>

namespace {

constexpr float kLoadingSeconds = 4.5f;
const engine::LocalDateTime kMarch2{2027, 3, 2, 10, 0, 0};
const engine::LocalDateTime kMarch3{2027, 3, 3, 10, 0, 0};
// The shipped daily-reward table's Reward column.
constexpr int kRewards[] = {100, 150, 200, 250, 500};

// Tests first choose the saved state, then call Open with a date, which sets the clock and brings
// up the game scene. The saved state carries over from one Open to the next, so calling it again
// acts as a later visit by the same player.
class DailyGift : public test_kit::SceneTest {
protected:
    DailyGift() : SceneTest({}, 1 / 60.0f) {}
    // The manager is a singleton that outlives the fixture, so a first-install flag set by one
    // test would carry into the next.
    ~DailyGift() override { FirstLoginDataManager::Instance().firstLogin = false; }

    // A returning player: the first-run set-up is behind them.
    void Returning(int level = 0) {
        PlayerPrefsController::setFirtApp(1);
        PlayerprefSave::FirstOpenGame();
        engine::PlayerPrefs::SetInt(SaveKeys::FirstTime, 1);
        PlayerPrefsController::SetLevel(level);
    }
    void Open(const engine::LocalDateTime& at) {
        // The clock is set before the scene comes up, so the gift is judged by the new date.
        engine::Device::SetClock(at);
        if (!started_) {
            StartGame(world);
            started_ = true;
            Play(kLoadingSeconds);
        } else {
            // Later visits skip the loading screen and load scene 1 directly, which replaces the
            // UI objects.
            engine::SceneManager::Load(1);
            Play(0.5f);
        }
    }
    void Play(float seconds) {
        for (float t = 0; t < seconds; t += frameSeconds) {
            engine::AdSdk::Instance().Update(frameSeconds);
            Frame();
        }
    }
    static bool Shown() {
        const UIController* ui = UIController::Instance();
        return ui && ui->dailyRewardUI && ui->dailyRewardUI->activeInHierarchy();
    }
    // Looked up anew on each call because a scene load replaces the objects; needs the scene's UI
    // to exist.
    static DailogDailyReward& Gift() {
        return *UIController::Instance()->dailyRewardUI->transform()->parent()->gameObject()->GetComponent<DailogDailyReward>();
    }
    static ItemDailyReward& Tile(int i) { return *Gift().arrayGift[static_cast<size_t>(i)]->GetComponent<ItemDailyReward>(); }

    bool started_ = false;
};

}  // namespace

TEST_F(DailyGift, AClaimedGemDayAddsItsTableRewardAndMovesTheCycleOn) {
    Returning();
    // Days count from 0, so 1 makes the second tile today's and leaves the first marked as
    // received.
    PlayerprefSave::SetDayDaily(1);
    Open(kMarch2);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Tile(1).txtDescription->text, std::to_string(kRewards[1])) << "the tile shows its gems";
    EXPECT_TRUE(Tile(0).iconReceived->activeSelf());
    EXPECT_FALSE(Tile(1).iconReceived->activeSelf());
    EXPECT_TRUE(Tile(1).objToday->activeSelf());
    EXPECT_EQ(Tile(2).txtDescription->text, "Character") << "a costume not owned yet";
    const int diamonds = PlayerPrefsController::Diamond();
    ASSERT_TRUE(TapWidget("BtnClaimDaily"));
    // The window is still closing and takes the tap, so the claim itself must refuse a second
    // grant.
    ASSERT_TRUE(TapWidget("BtnClaimDaily")) << "the second tap within 0.7 s";
    EXPECT_EQ(PlayerPrefsController::Diamond(), diamonds + kRewards[1]) << "granted once";
    EXPECT_EQ(PlayerprefSave::DayDaily(), 2);
    EXPECT_EQ(PlayerprefSave::DayOfYear(), kMarch2.DayOfYear());
    Play(1.2f);
    EXPECT_FALSE(Shown()) << "closed by its animation";
}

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

TEST_F(DailyGift, TheSameDayOfTheYearAYearLaterGivesTheNextGift) {
    Returning();
    Open(kMarch2);
    ASSERT_TRUE(TapWidget("BtnClaimDaily"));
    Play(1.2f);
    const engine::LocalDateTime yearLater{2028, 3, 1, 10, 0, 0};  // a leap year: day 61, as 2 March 2027
    // 31 + 28 + 2 in 2027 and 31 + 29 + 1 in 2028 both make 61, so the year has to tell them
    // apart.
    ASSERT_EQ(yearLater.DayOfYear(), kMarch2.DayOfYear());
    Open(yearLater);
    ASSERT_TRUE(Shown()) << "a year later is another day";
    EXPECT_TRUE(Tile(1).objToday->activeSelf());
    ASSERT_TRUE(TapWidget("BtnClaimDaily"));
    EXPECT_EQ(PlayerprefSave::DayDaily(), 2);
    EXPECT_EQ(PlayerprefSave::DailyYear(), 2028);

    // A claim saved before its year was kept is judged by its day alone.
    engine::PlayerPrefs::DeleteKey(SaveKeys::DailyYear);
    // 2 March 2029 is day 61 as well; with the year key gone the saved day matches and the gift
    // stays hidden.
    Open({2029, 3, 2, 10, 0, 0});
    EXPECT_FALSE(Shown());
}

TEST_F(DailyGift, DayFiveGoesBackToDayOneAndACostumeDayUnlocksItsCostume) {
    Returning();
    // The fifth and last day, whose gift is costume 5; after the claim the index wraps to 0
    // instead of reaching 5.
    PlayerprefSave::SetDayDaily(4);
    Open(kMarch2);
    ASSERT_TRUE(Shown());
    ASSERT_FALSE(PlayerprefSave::CheckUnlockCostume(5));
    ASSERT_TRUE(TapWidget("BtnClaimDaily"));
    EXPECT_TRUE(PlayerprefSave::CheckUnlockCostume(5));
    EXPECT_EQ(PlayerprefSave::CurrentCostume(), 5);
    EXPECT_EQ(PlayerprefSave::DayDaily(), 0);
}

TEST_F(DailyGift, AnOwnedCostumeDayGivesGemsAndABrokenDayRestartsTheCycle) {
    Returning();
    // Costume 3 is the gift of day index 2, so owning it turns that tile from "Character" into
    // gems.
    PlayerprefSave::UnlockCostume(3);
    PlayerprefSave::SetDayDaily(2);
    Open(kMarch2);
    EXPECT_EQ(Tile(2).txtDescription->text, std::to_string(kRewards[2]));
    const int diamonds = PlayerPrefsController::Diamond();
    ASSERT_TRUE(TapWidget("BtnClaimDaily"));
    EXPECT_EQ(PlayerPrefsController::Diamond(), diamonds + kRewards[2]);

    // The valid range is 0 to 4; 9 is put back to 0 both on screen and in the save. The date moves
    // on because 2 March is already claimed.
    PlayerprefSave::SetDayDaily(9);
    Open(kMarch3);
    EXPECT_EQ(Gift().dayHaveGift, 0);
    EXPECT_EQ(PlayerprefSave::DayDaily(), 0);
}

TEST_F(DailyGift, OnFirstInstallItWaitsForTheThirdLevel) {
    Open(kMarch2);  // a fresh install
    EXPECT_TRUE(FirstLoginDataManager::Instance().firstLogin);
    EXPECT_FALSE(Shown()) << "level 0";
    PlayerPrefsController::SetLevel(2);
    // The same date works again because nothing was claimed; levels count from 0, so 2 is the
    // third.
    Open(kMarch2);
    EXPECT_TRUE(Shown()) << "the third level";
}
