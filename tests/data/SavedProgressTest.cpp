/*
 * Checks which keys, types and values the static functions for saved progress leave behind. The
 * functions take no store argument, so each test first builds an object holding the run's
 * services, such as TypedSettingsStore, and keeps it alive while it calls them. Many tests then
 * compare the whole key map at once, which catches a wrong key name, a wrong type and a stray
 * extra key in one expectation. Tests that depend on the date fix the clock through the run
 * options.
 */
#include "data/FirstLoginDataManager.h"
#include "data/PlayerPrefsController.h"
#include "data/PlayerprefSave.h"
#include "data/TypedSettingsStore.h"
#include "data/UpgradeStats.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "support/CommitLogStore.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <vector>

namespace {

using Values = std::map<std::string, TypedSettingsStore::Value, std::less<>>;

// The key is spelled out beside plain function pointers, so the table states the save format
// independently of the names of the functions.
struct IntProperty {
    const char* key;
    int (*get)();
    void (*set)(int);
};

// Separate from IntProperty because the function pointer types differ, and a float key must never
// be checked with an int literal.
struct FloatProperty {
    const char* key;
    float (*get)();
    void (*set)(float);
};

}  // namespace

TEST(SavedProgress, EveryIntPropertyWritesOnlyItsOwnKeyAsInt) {
    // Keys are case sensitive: "LevelBooster" and "levelBooster" are two different saved values.
    // The getter for "mapcurrent" is SetMap and its setter is SetSetMap, so the pair is easy to
    // swap by mistake.
    const IntProperty properties[] = {
        {"Level", PlayerPrefsController::Level, PlayerPrefsController::SetLevel},
        {"LevelHitPoint", PlayerPrefsController::LevelHitpoint, PlayerPrefsController::SetLevelHitpoint},
        {"LevelDamage", PlayerPrefsController::LevelDamage, PlayerPrefsController::SetLevelDamage},
        {"LevelBooster", PlayerPrefsController::LevelBooster, PlayerPrefsController::SetLevelBooster},
        {"hp_Player", PlayerPrefsController::HPPlayer, PlayerPrefsController::SetHPPlayer},
        {"Booster_Player", PlayerPrefsController::BoosterPlayer, PlayerPrefsController::SetBoosterPlayer},
        {"Damage_Player", PlayerPrefsController::DamagePlayer, PlayerPrefsController::SetDamagePlayer},
        {"coin", PlayerprefSave::Coin, PlayerprefSave::SetCoin},
        {"costumecurrent", PlayerprefSave::CurrentCostume, PlayerprefSave::SetCurrentCostume},
        {"mapcurrent", PlayerprefSave::SetMap, PlayerprefSave::SetSetMap},
        {"levelSpeed", PlayerprefSave::levelSpeed, PlayerprefSave::SetlevelSpeed},
        {"levelBooster", PlayerprefSave::levelBooster, PlayerprefSave::SetlevelBooster},
        {"OnSound", PlayerprefSave::OnSound, PlayerprefSave::SetOnSound},
        {"OnMusic", PlayerprefSave::OnMusic, PlayerprefSave::SetOnMusic},
        {"keyReward", PlayerprefSave::keyReward, PlayerprefSave::SetkeyReward},
        {"daydaily", PlayerprefSave::DayDaily, PlayerprefSave::SetDayDaily},
        {"dayofyear", PlayerprefSave::DayOfYear, PlayerprefSave::SetDayOfYear},
        {"TimeSpin", PlayerprefSave::TimeSpin, PlayerprefSave::SetTimeSpin},
        {"TimeStartSpin", PlayerprefSave::TimeStartSpin, PlayerprefSave::SetTimeStartSpin},
        {"CountSpin", PlayerprefSave::CountSpin, PlayerprefSave::SetCountSpin},
    };
    for (const IntProperty& property : properties) {
        SCOPED_TRACE(property.key);
        // A new store for each row keeps the previous row's key out of the map comparison below.
        TypedSettingsStore store;
        EXPECT_EQ(property.get(), 0);  // a missing key reads 0
        property.set(7);
        // The literal 7 becomes the int alternative of the variant. A setter that wrote 7.0f would
        // fail here, because variants holding different alternatives are unequal.
        EXPECT_EQ(store.Values(), (Values{{property.key, 7}}));
        EXPECT_EQ(property.get(), 7);
    }
}

TEST(SavedProgress, EveryFloatPropertyWritesOnlyItsOwnKeyAsFloat) {
    const FloatProperty properties[] = {
        {"VolumeMusic", PlayerPrefsController::getVolumeMusic, PlayerPrefsController::SetgetVolumeMusic},
        {"VolumeSound", PlayerPrefsController::getVolumeSound, PlayerPrefsController::SetgetVolumeSound},
        {"indexUpgradeSpeed", PlayerprefSave::speedUpgrade, PlayerprefSave::SetspeedUpgrade},
        {"indexUpgradeBooster", PlayerprefSave::boosterUpgrade, PlayerprefSave::SetboosterUpgrade},
        {"fillKeyReward", PlayerprefSave::fillKeyReward, PlayerprefSave::SetfillKeyReward},
        {"soundValue", PlayerprefSave::SoundValue, PlayerprefSave::SetSoundValue},
        {"musicValue", PlayerprefSave::MusicValue, PlayerprefSave::SetMusicValue},
    };
    // Follows the same steps as the int test: read while missing, write, compare the whole map,
    // read back.
    for (const FloatProperty& property : properties) {
        SCOPED_TRACE(property.key);
        TypedSettingsStore store;
        EXPECT_EQ(property.get(), 0.0f);
        // 0.5 has an exact binary form, so exact equality is sound here; a value such as 0.1 could
        // differ after a trip through double.
        property.set(0.5f);
        EXPECT_EQ(store.Values(), (Values{{property.key, 0.5f}}));
        EXPECT_EQ(property.get(), 0.5f);
    }
}

// The flags read inverted: true means the step is still to come, and storing a positive number
// turns it off. The writer takes an int, not the bool that the reader returns.
TEST(SavedProgress, FirstRunAndTutorialMarkersAreTrueUntilPositive) {
    struct Marker {
        const char* key;
        bool (*read)();
        void (*write)(int);
    };
    const Marker markers[] = {{"firtRunapp", PlayerPrefsController::firtApp, PlayerPrefsController::setFirtApp},
                              {"Tutorial", PlayerPrefsController::Tutorial, PlayerPrefsController::setTutorial}};
    for (const Marker& marker : markers) {
        SCOPED_TRACE(marker.key);
        TypedSettingsStore store;
        EXPECT_TRUE(marker.read());  // missing
        // The first element names std::pair so that the element type can be deduced; the other
        // braces then convert to it. -1 and 0 still read true, and 1 reads false.
        for (const auto& [stored, expected] : {std::pair{-1, true}, {0, true}, {1, false}}) {
            marker.write(stored);
            EXPECT_EQ(store.Values(), (Values{{marker.key, stored}}));
            EXPECT_EQ(marker.read(), expected) << "stored " << stored;
        }
    }
}

// SetDiamond takes a change, not a new balance. The sum is limited at both ends: 50 - 80 gives -30
// and is stored as 0, while 100 - 30 is stored as 70.
TEST(SavedProgress, DiamondSetterAddsAndNeverStoresBelowZero) {
    struct Case {
        int balance;
        int change;
        int expected;
    };
    const Case cases[] = {
        {50, -80, 0},        {0, 10, 10},  {100, -100, 0}, {100, -30, 70},
        {-20, 5, 0},         // a corrupt negative balance is repaired, not deepened
        {INT_MAX - 5, 100, INT_MAX},  // saturates instead of wrapping negative
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.balance << " + " << c.change);
        TypedSettingsStore store;
        // The opening balance goes straight into the store, because SetDiamond would add to the
        // balance and could not save a negative one.
        store.SetInt("Diamond", c.balance);
        PlayerPrefsController::SetDiamond(c.change);
        EXPECT_EQ(store.Values(), (Values{{"Diamond", c.expected}}));
        EXPECT_EQ(PlayerPrefsController::Diamond(), c.expected);
    }
}

// Another write to the balance landing between the read and the write would be overwritten.
TEST(SavedProgress, AGemChangeReadsAndWritesTheBalanceInOneTransaction) {
    // Uses a different store from the other tests, since this one checks the order of store calls
    // and not just the final values.
    RunServices services(test_kit::CommitLogStore::For());
    test_kit::CommitLogStore* store = &test_kit::CommitLogStore::Current();
    store->SetInt("Diamond", 40);
    // Drops the record of the seeding write, so the journal compared below holds only what
    // SetDiamond does.
    store->ClearJournal();
    PlayerPrefsController::SetDiamond(10);
    // Compared before the balance is read back, because reads are journaled too. The read must
    // come after "begin"; otherwise the sum could rest on an outdated balance.
    EXPECT_EQ(store->Journal(), (std::vector<std::string>{"begin", "get Diamond", "set Diamond", "commit"}));
    EXPECT_EQ(PlayerPrefsController::Diamond(), 50);
}

// Ownership is one key per costume, made of "customUnlock" and the id, while the selection is a
// single shared key. Unlocking therefore adds to the first kind and overwrites the second.
TEST(SavedProgress, UnlockingACostumeOwnsAndSelectsIt) {
    TypedSettingsStore store;
    engine::Log::Capture log;
    // Even costume 0 is not owned on an empty store; FirstOpenGame is what grants it.
    EXPECT_FALSE(PlayerprefSave::CheckUnlockCostume(0));  // fresh install

    PlayerprefSave::UnlockCostume(12);
    EXPECT_EQ(store.Values(), (Values{{"customUnlock12", 1}, {"costumecurrent", 12}}));
    EXPECT_TRUE(log.Contains("UnlockCostume 12"));

    PlayerprefSave::UnlockCostume(3);
    PlayerprefSave::UnlockCostume(12);  // owned already: selected again, still owned once
    EXPECT_EQ(store.Values(),
              (Values{{"customUnlock12", 1}, {"customUnlock3", 1}, {"costumecurrent", 12}}));
    EXPECT_TRUE(PlayerprefSave::CheckUnlockCostume(3));
    EXPECT_FALSE(PlayerprefSave::CheckUnlockCostume(1));
}

// This getter can write: on a missing key it saves 0 as well as returning it. A value already
// saved, here 2, is returned as it stands.
TEST(SavedProgress, IdMapWritesZeroOnlyWhenMissing) {
    TypedSettingsStore store;
    EXPECT_EQ(PlayerprefSave::IdMap(), 0);
    EXPECT_EQ(store.Values(), (Values{{"mapcurrent", 0}}));
    PlayerprefSave::SetSetMap(2);
    EXPECT_EQ(PlayerprefSave::IdMap(), 2);
}

TEST(SavedProgress, FirstOpenGameRunsOncePerInstall) {
    TypedSettingsStore store;
    // Starts from a nonzero counter, so the reset to 0 by the first call is visible.
    store.SetInt("daydaily", 3);
    PlayerprefSave::FirstOpenGame();
    EXPECT_EQ(store.Values(),
              (Values{{"customUnlock0", 1}, {"costumecurrent", 0}, {"firstOpen", 1}, {"daydaily", 0}}));

    // Both values now differ from what the first-open block writes, so a second run of that block
    // would show as a 0.
    PlayerprefSave::SetDayDaily(2);
    PlayerprefSave::SetCurrentCostume(4);
    PlayerprefSave::FirstOpenGame();
    EXPECT_EQ(PlayerprefSave::DayDaily(), 2);
    EXPECT_EQ(PlayerprefSave::CurrentCostume(), 4);
}

// Fixes the date for tests of day-based logic. Day 61 is 31 days of January, 29 of February and 1
// of March, and would be day 60 in a common year.
class SavedProgressClock : public ::testing::Test {
protected:
    static RunOptions OnTheFirstOfMarch() {
        RunOptions options;
        options.clock = engine::LocalDateTime{2024, 3, 1, 9, 30, 0};
        return options;
    }
    // 1 March of a leap year: day 61.
    static constexpr int kToday = 61;
    TypedSettingsStore store{OnTheFirstOfMarch()};
};

TEST_F(SavedProgressClock, FiveDailyGiftsCycleTheCounterBackToZero) {
    // Every call falls on the same date and still moves the counter, so ChangeDayRecievedGiftDaily
    // does not itself limit gifts to one a day; a caller has to check first. The fifth call wraps
    // 4 to 0.
    for (int expected : {1, 2, 3, 4, 0, 1}) {
        PlayerprefSave::ChangeDayRecievedGiftDaily();
        EXPECT_EQ(PlayerprefSave::DayDaily(), expected);
    }
    EXPECT_EQ(store.Values(), (Values{{"dayofyear", kToday}, {"dailyyear", 2024}, {"daydaily", 1}}));
}

TEST_F(SavedProgressClock, TutorialWaitsForTheDailyGiftOnlyWhenBothWouldShow) {
    struct Case {
        int giftDay;  // saved "dayofyear"
        int level;    // saved "Level"; the displayed level is one more
        int step;     // saved "tutorialStep"
        bool firstLogin;
        bool waits;
    };
    // The step decides at which level the tutorial would show. With no first login, step 1 waits
    // at saved level 1 but step 2 does not; step 2 waits at saved level 2. A gift day equal to
    // today rules out waiting, while yesterday's does not.
    const Case cases[] = {
        {kToday, 5, 0, false, false},  // gift taken today: the dialog will not show
        {0, 0, 0, false, false},       // level 1: no tutorial yet
        {0, 1, 0, false, true},
        {0, 1, 1, false, true},
        {0, 1, 1, true, false},        // first run: the dialog waits for level 3
        {0, 1, 2, false, false},
        {kToday - 1, 2, 2, true, true},
        {0, 5, 3, false, false},       // tutorial done
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "day " << c.giftDay << " level " << c.level << " step " << c.step
                                          << " firstLogin " << c.firstLogin);
        // The fixture's store is shared by all rows, so it is emptied before each one.
        store.DeleteAll();
        PlayerprefSave::SetDayOfYear(c.giftDay);
        PlayerPrefsController::SetLevel(c.level);
        store.SetInt("tutorialStep", c.step);
        // A new manager per row keeps the flag set by an earlier row from passing as this row's
        // result.
        FirstLoginDataManager manager;
        manager.firstLogin = c.firstLogin;
        manager.checkIfShowTutorialAfter();
        EXPECT_EQ(manager.tutorialAfterDailyReward, c.waits);
    }
}

TEST(SavedProgress, UpgradeStatsFollowTheirOwnUpgradeLevels) {
    TypedSettingsStore store;
    // An upgrade level is a zero-based row index. The third, fourth and fifth columns supply hit
    // points, damage and booster, so hit-point level 1 gives 175 and damage level 2 gives 30.
    const std::vector<DataUpGrade> table = {
        {1, 100, 150, 20, 0}, {2, 150, 175, 25, 100}, {3, 220, 200, 30, 200}};
    PlayerPrefsController::SetLevelHitpoint(1);
    PlayerPrefsController::SetLevelDamage(2);
    StoreUpgradeStats(table);
    EXPECT_EQ(PlayerPrefsController::HPPlayer(), 175);
    EXPECT_EQ(PlayerPrefsController::DamagePlayer(), 30);
    // No booster level was saved, so it reads 0 and picks the first row.
    EXPECT_EQ(PlayerPrefsController::BoosterPlayer(), 0);

    // The index is held within the table: 7 uses the last row and gives 200, and -2 uses the first
    // and gives 150.
    PlayerPrefsController::SetLevelBooster(7);  // past the last row (a wheel prize can do this)
    PlayerPrefsController::SetLevelHitpoint(-2);  // corrupt
    StoreUpgradeStats(table);
    EXPECT_EQ(PlayerPrefsController::BoosterPlayer(), 200);
    EXPECT_EQ(PlayerPrefsController::HPPlayer(), 150);
}

// An empty table has no row to fall back on, so nothing may be written: the saved 150 stays, and
// no damage or booster key appears.
TEST(SavedProgress, UpgradeStatsWithoutATableKeepTheSavedStats) {
    TypedSettingsStore store;
    engine::Log::Capture log;
    PlayerPrefsController::SetHPPlayer(150);
    StoreUpgradeStats({});
    EXPECT_EQ(store.Values(), (Values{{"hp_Player", 150}}));
    EXPECT_TRUE(log.Contains("no upgrade table"));
}
