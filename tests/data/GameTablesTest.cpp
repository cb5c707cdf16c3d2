/*
 * Checks how ParseGameTables turns five JSON texts into one set of tables or one error, and how
 * RemoteDataController takes over such a set or keeps its lists. Many cases start from TableDocs,
 * a set that passes, change a few values, dump it through TableTexts and parse the views. The set
 * is accepted or refused as a whole, and an error starts with the name of the table at fault. The
 * shipped asset files go through the same parser and then have to meet stricter design rules.
 */
#include "data/GameTables.h"
#include "data/RemoteDataController.h"
#include "map/ItemType.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>

namespace {

using nlohmann::json;

// Each value lies inside the allowed range, so a case that changes one field is refused for that
// field and nothing else. Enerzy is the spelling that ItemTypeFromName accepts.
json Level(int map, const char* mission = "Collect") {
    return {{"Level", 1}, {"Time_LV", 60}, {"Reward", 50}, {"HP_Enemy", 100}, {"Damage_Enemy", 10},
            {"Mission_Enemy", mission}, {"Gem_Collect", 3}, {"CD_Booster_Trap", 10}, {"Map", map},
            {"RoteMap", 0}, {"Booster", "HP,Enerzy"}, {"Trap", "Mud"}};
}

// A small set that keeps every rule, as JSON documents the cases below break one rule at a time.
struct TableDocs {
    // Six records is the smallest level table accepted. They cover maps 1 to 5, and record 4 is
    // the only hunt, so cases about enemy hit points change that one.
    json levels = {{"ListDataLevels", {Level(1), Level(2), Level(3), Level(4), Level(5, "Catch"), Level(1)}}};
    json upgrades = {{"ListDataUpGrades", {{{"Level", 1}, {"Price", 100}, {"Hp", 150}, {"Damage", 20}}}}};
    json shop = {{"ListDataShops", {{{"SkinID", 0}, {"Level", 0}}, {{"SkinID", 1}, {"Level", 2}}}}};
    json daily = {{"ListDataDailyRewards", {{{"Reward", 100}, {"RepeatDayReward", 50}}}}};
    // The rates add up to 40 + 30 + 30 = 100, the highest sum allowed, so raising any one of them
    // by 1 breaks the set.
    json wheel = {{"ListDataFortuneWheels",
                   {{{"RewardType", 0}, {"Amount", 50}, {"Rate", 40}},
                    {{"RewardType", 1}, {"Amount", 100}, {"Rate", 30}},
                    {{"RewardType", 2}, {"Amount", 200}, {"Rate", 30}}}}};
};

// Keeps the dumped texts alive for the views in GameTableTexts.
struct TableTexts {
    explicit TableTexts(const TableDocs& docs)
        : levels(docs.levels.dump()), upgrades(docs.upgrades.dump()), shop(docs.shop.dump()),
          daily(docs.daily.dump()), wheel(docs.wheel.dump()) {}
    // The views are good only while this object lives. TableTexts(docs).View() may be passed
    // straight to the parser because the temporary lasts until the call is over; kept in a
    // variable, such views would dangle.
    GameTableTexts View() const { return {levels, upgrades, shop, daily, wheel}; }
    std::string levels, upgrades, shop, daily, wheel;
};

// Returns a reference, so assigning through it edits the document. Keep i within the existing
// rows: indexing a json array past its end adds null records.
json& LevelRow(TableDocs& d, int i) { return d.levels["ListDataLevels"][i]; }
json& WheelRow(TableDocs& d, int i) { return d.wheel["ListDataFortuneWheels"][i]; }

std::string ReadAsset(const std::string& name) {
    // ASSERT_ cannot be used in a function that returns a value, so a missing file is recorded as
    // a failure and reads as empty text, which the caller then hands to the parser.
    std::ifstream file(std::string(VAULTER_ASSET_DIR) + "/tables/" + name);
    EXPECT_TRUE(file) << name;
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

TEST(GameTables, RecordsIgnoreUnknownMembersAndDefaultMissingOnes) {
    TableDocs docs;
    // The record is replaced as a whole, which drops Gem_Collect, CD_Booster_Trap and Trap. It has
    // to be a Catch level with hit points: a gem level whose Gem_Collect defaults to 0 would be
    // refused.
    LevelRow(docs, 0) = {{"Map", 2}, {"Mission_Enemy", "Catch"}, {"HP_Enemy", 90}, {"Time_LV", 45},
                         {"Difficulty", "hard"}, {"Booster", "Ice"}};
    const auto result = ParseGameTables(TableTexts(docs).View());
    ASSERT_TRUE(result) << result.error;
    const DataLevel& level = result.tables->levelData[0];
    EXPECT_EQ(level.Map, 2);
    EXPECT_EQ(level.HP_Enemy, 90);
    EXPECT_EQ(level.Mission_Enemy, "Catch");
    EXPECT_EQ(level.Booster, "Ice");
    EXPECT_EQ(level.Time_LV, 45);
    EXPECT_EQ(level.Gem_Collect, 0);
    EXPECT_EQ(level.CD_Booster_Trap, 0);
    EXPECT_EQ(level.Trap, "");
    EXPECT_EQ(result.tables->levelData.size(), 6u);
    EXPECT_EQ(result.tables->shopData[1].Level, 2);
    EXPECT_EQ(result.tables->dailyRewardData[0].RepeatDayReward, 50);
    EXPECT_EQ(result.tables->fortuneWheelData[2].Amount, 200);
}

TEST(GameTables, BadSetsAreRejectedNamingTheTableAndTheReason) {
    // spoil breaks a fresh good set, table is the name the error must start with, and reason is a
    // piece of text found anywhere in it.
    struct Case {
        const char* what;
        std::function<void(TableDocs&)> spoil;
        const char* table;
        const char* reason;
    };
    // Record numbers count from 0. A member left out reads as 0 and meets the same range check as
    // a written 0, as the cases without Time_LV or Gem_Collect show.
    const Case cases[] = {
        {"map 0", [](TableDocs& d) { LevelRow(d, 3)["Map"] = 0; }, "Data_Level", "record 3: Map 0 is outside 1..5"},
        {"map 6", [](TableDocs& d) { LevelRow(d, 0)["Map"] = 6; }, "Data_Level", "Map 6 is outside 1..5"},
        {"five levels", [](TableDocs& d) { d.levels["ListDataLevels"].erase(5); }, "Data_Level",
         "5 level records, at least 6 needed"},
        {"no level member", [](TableDocs& d) { d.levels = json::object(); }, "Data_Level", "0 level records"},
        {"negative time", [](TableDocs& d) { LevelRow(d, 2)["Time_LV"] = -1; }, "Data_Level", "Time_LV -1"},
        // Levels nobody can win: lost before a gem is reached, or with no gem to take.
        {"no time", [](TableDocs& d) { LevelRow(d, 2)["Time_LV"] = 0; }, "Data_Level",
         "record 2: Time_LV 0 is outside 10..3600"},
        {"too little time", [](TableDocs& d) { LevelRow(d, 2)["Time_LV"] = kMinLevelSeconds - 1; }, "Data_Level",
         "Time_LV 9 is outside"},
        {"no time given", [](TableDocs& d) { LevelRow(d, 3).erase("Time_LV"); }, "Data_Level", "record 3: Time_LV 0"},
        {"gem level without gems", [](TableDocs& d) { LevelRow(d, 0)["Gem_Collect"] = 0; }, "Data_Level",
         "record 0: Gem_Collect 0 is outside 1..1000000"},
        {"gem level without gems given", [](TableDocs& d) { LevelRow(d, 1).erase("Gem_Collect"); }, "Data_Level",
         "record 1: Gem_Collect 0"},
        {"negative cooldown", [](TableDocs& d) { LevelRow(d, 1)["CD_Booster_Trap"] = -5; }, "Data_Level",
         "CD_Booster_Trap -5"},
        {"catch enemy without hit points", [](TableDocs& d) { LevelRow(d, 4)["HP_Enemy"] = 0; }, "Data_Level",
         "record 4: HP_Enemy 0 is outside 1..1000000"},
        {"level text", [](TableDocs& d) { LevelRow(d, 0)["Level"] = "one"; }, "Data_Level", "Level"},
        {"empty upgrades", [](TableDocs& d) { d.upgrades["ListDataUpGrades"] = json::array(); }, "Data_Upgrade",
         "no upgrade rows"},
        {"upgrade without hit points", [](TableDocs& d) { d.upgrades["ListDataUpGrades"][0]["Hp"] = 0; },
         "Data_Upgrade", "Hp 0"},
        {"shop not an object", [](TableDocs& d) { d.shop = json::array(); }, "Data_Shop", "expected an object"},
        {"daily fraction", [](TableDocs& d) { d.daily["ListDataDailyRewards"][0]["Reward"] = 2.5; },
         "Data_DailyReward", "Reward"},
        {"rates over 100", [](TableDocs& d) { WheelRow(d, 2)["Rate"] = 31; }, "Data_FortuneWheel",
         "rates sum to 101"},
        {"negative rate hiding a large one",
         [](TableDocs& d) {
             // The rates become 100, -80 and 30, which sum to only 50, so a check of the sum alone
             // would let them pass; each rate needs its own range check.
             WheelRow(d, 0)["Rate"] = 100;
             WheelRow(d, 1)["Rate"] = -80;
         },
         "Data_FortuneWheel", "Rate -80 is outside 0..100"},
        {"two wheel rows", [](TableDocs& d) { d.wheel["ListDataFortuneWheels"].erase(2); }, "Data_FortuneWheel",
         "2 rows"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TableDocs docs;
        c.spoil(docs);
        const auto result = ParseGameTables(TableTexts(docs).View());
        ASSERT_FALSE(result);
        // rfind with start position 0 can match only at the front, so this is a starts-with test;
        // the reason below may stand anywhere.
        EXPECT_EQ(result.error.rfind(std::string(c.table) + ": ", 0), 0u) << result.error;
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << result.error;
    }
}

TEST(GameTables, UnparsableTextIsRejectedBeforeAnyRuleIsChecked) {
    TableDocs docs;
    LevelRow(docs, 0)["Map"] = 9;  // breaks a rule, but the wheel text is not even JSON
    TableTexts texts(docs);
    // The text ends inside an open array. The error must name the wheel although Map 9 stands in
    // the first table, so all five texts have to parse before the first rule is applied.
    texts.wheel = "{\"ListDataFortuneWheels\": [";
    const auto result = ParseGameTables(texts.View());
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error.rfind("Data_FortuneWheel: ", 0), 0u) << result.error;
}

TEST(GameTables, BoundaryValuesAreAccepted) {
    TableDocs docs;
    LevelRow(docs, 0)["Map"] = 1;
    LevelRow(docs, 1)["Map"] = 5;
    LevelRow(docs, 2)["Time_LV"] = kMinLevelSeconds;
    LevelRow(docs, 3)["CD_Booster_Trap"] = 0;
    LevelRow(docs, 1)["Gem_Collect"] = 1;
    // Record 5 becomes a hunt through " Catch " further down, as the word is trimmed first; its
    // hit points stay at 100. Record 4 turns the other way: lower-case "catch" makes it a gem
    // level, which passes with its 3 gems.
    LevelRow(docs, 5)["Gem_Collect"] = 0;            // the hunt is won on the enemy, not on gems
    LevelRow(docs, 0)["HP_Enemy"] = 0;              // a gem level never reads it
    LevelRow(docs, 4)["Mission_Enemy"] = "catch";    // not the hunt, so no hit points needed
    LevelRow(docs, 4)["HP_Enemy"] = 0;
    LevelRow(docs, 5)["Mission_Enemy"] = " Catch ";
    WheelRow(docs, 2)["Rate"] = 30;                  // rates sum to exactly 100
    // An empty shop list is fine, whereas an empty upgrade list is refused.
    docs.shop = {{"ListDataShops", json::array()}};
    const auto result = ParseGameTables(TableTexts(docs).View());
    EXPECT_TRUE(result) << result.error;
}

// A prize kind the game does not know is an empty slot of the wheel, not a reason to refuse the
// other four tables with it.
TEST(GameTables, AWheelRowWhoseRewardTypeNamesNoPrizeIsAccepted) {
    // The last two are the ends of a 32-bit int. Each value must come back unchanged, neither
    // clamped nor swapped for a known kind.
    for (const long long rewardType : {6LL, -1LL, 2147483647LL, -2147483648LL}) {
        SCOPED_TRACE(rewardType);
        TableDocs docs;
        WheelRow(docs, 1)["RewardType"] = rewardType;
        const auto result = ParseGameTables(TableTexts(docs).View());
        ASSERT_TRUE(result) << result.error;
        EXPECT_EQ(result.tables->fortuneWheelData[1].RewardType, rewardType);
    }
}

TEST(GameTables, MapCountIsAParameter) {
    TableDocs docs;
    LevelRow(docs, 0)["Map"] = 7;
    // The braces hold the map count and the spawn points per map, here left empty. Map 7 passes
    // with a count of 7 and fails with 6.
    EXPECT_TRUE(ParseGameTables(TableTexts(docs).View(), {7, {}}));
    EXPECT_FALSE(ParseGameTables(TableTexts(docs).View(), {6, {}}));
}

// Values the game's arithmetic cannot hold, or a map cannot place, are refused with the other
// rules: a negative Damage_Enemy healed the player, and INT_MAX hit points less INT_MIN overflowed.
TEST(GameTables, ValuesBeyondWhatTheGameCanHoldOrPlaceAreRejected) {
    struct Case {
        const char* field;
        std::function<json&(TableDocs&)> row;
        long long value;
        const char* table;
    };
    // The return type json& is needed: without it the lambda would return a copy, and the value
    // set by the case would never reach the document.
    const auto level = [](TableDocs& d) -> json& { return LevelRow(d, 0); };
    const auto upgrade = [](TableDocs& d) -> json& { return d.upgrades["ListDataUpGrades"][0]; };
    const auto daily = [](TableDocs& d) -> json& { return d.daily["ListDataDailyRewards"][0]; };
    const auto wheel = [](TableDocs& d) -> json& { return WheelRow(d, 0); };
    const Case cases[] = {
        {"Damage_Enemy", level, -2147483648LL, "Data_Level"},
        {"Damage_Enemy", level, -1, "Data_Level"},
        {"Damage_Enemy", level, kMaxHitPoints + 1LL, "Data_Level"},
        {"HP_Enemy", level, 2147483647LL, "Data_Level"},
        {"Time_LV", level, 2147483647LL, "Data_Level"},
        {"Reward", level, 2147483647LL, "Data_Level"},
        {"Reward", level, -1, "Data_Level"},
        {"Gem_Collect", level, 2147483647LL, "Data_Level"},
        {"Gem_Collect", level, 21, "Data_Level"},  // map 1 of the limits below has 20 spawn points
        {"CD_Booster_Trap", level, kMaxLevelSeconds + 1LL, "Data_Level"},
        {"Hp", upgrade, 2147483647LL, "Data_Upgrade"},
        {"Damage", upgrade, -5, "Data_Upgrade"},
        {"Price", upgrade, -100, "Data_Upgrade"},
        {"PercentBooster", upgrade, 2147483647LL, "Data_Upgrade"},
        {"Reward", daily, 2147483647LL, "Data_DailyReward"},
        {"Amount", wheel, -50, "Data_FortuneWheel"},
    };
    // Every map gets 20 spawn points, which makes 21 gems too many even though the general limit
    // for Gem_Collect is far higher.
    const GameTableLimits limits{kMapCount, {20, 20, 20, 20, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + std::to_string(c.value));
        TableDocs docs;
        // Indexing by name adds a member that is absent, which is how PercentBooster gets into the
        // upgrade row; the base set has none.
        c.row(docs)[c.field] = c.value;
        const auto result = ParseGameTables(TableTexts(docs).View(), limits);
        ASSERT_FALSE(result);
        EXPECT_EQ(result.error.rfind(std::string(c.table) + ": ", 0), 0u) << result.error;
        EXPECT_NE(result.error.find(std::string(c.field) + " " + std::to_string(c.value) + " is outside"),
                  std::string::npos)
            << result.error;
    }
    // The other side of the same limits: 20 gems on 20 spawn points and the two maxima themselves
    // are still accepted.
    TableDocs atTheBounds;
    LevelRow(atTheBounds, 0)["Gem_Collect"] = 20;
    LevelRow(atTheBounds, 0)["Damage_Enemy"] = kMaxHitPoints;
    LevelRow(atTheBounds, 0)["Time_LV"] = kMaxLevelSeconds;
    const auto result = ParseGameTables(TableTexts(atTheBounds).View(), limits);
    EXPECT_TRUE(result) << result.error;
}

TEST(GameTables, CatchMissionIsTheTrimmedExactWord) {
    for (const auto& [mission, isCatch] : {std::pair{"Catch", true}, {" \tCatch \n", true}, {"catch", false},
                                            {"Catch!", false}, {"", false}, {"Collect", false}}) {
        DataLevel level;
        level.Mission_Enemy = mission;
        EXPECT_EQ(IsCatchMission(level), isCatch) << '"' << mission << '"';
    }
}

TEST(GameTables, ControllerReplacesAllListsOnlyWithAValidSet) {
    RemoteDataController controller;
    TableDocs good;
    ASSERT_TRUE(controller.LoadTables(TableTexts(good).View()));
    ASSERT_EQ(controller.levelData.size(), 6u);

    TableDocs bad;
    // A seventh, valid level makes the bad set differ in a table that has no fault. Its wheel
    // rates sum to 90 + 30 + 30 = 150, so a size that is still 6 shows that the levels were not
    // stored ahead of the refusal.
    bad.levels["ListDataLevels"].push_back(Level(2));
    WheelRow(bad, 0)["Rate"] = 90;  // every table would change, but the wheel breaks the set
    engine::Log::Capture log;
    EXPECT_FALSE(controller.LoadTables(TableTexts(bad).View()));
    EXPECT_TRUE(log.Contains("Data_FortuneWheel: rates sum to 150"));
    EXPECT_EQ(controller.levelData.size(), 6u);
    EXPECT_EQ(controller.fortuneWheelData[0].Rate, 40);
}

TEST(GameTables, UnlockLevelComesFromTheFirstShopRowOfTheCostume) {
    RemoteDataController controller;
    // Rows are SkinID, then Level. Costume 3 appears twice and the first row wins, giving 7 and
    // not 9.
    controller.shopData = {{3, 7}, {5, 2}, {3, 9}};
    EXPECT_EQ(controller.getLevelUnlockCharacter(3), 7);
    EXPECT_EQ(controller.getLevelUnlockCharacter(5), 2);
    EXPECT_EQ(controller.getLevelUnlockCharacter(4), 0);  // no row: available from the start
}

TEST(GameTables, ShippedDefaultTablesPassAndFollowTheDesignRules) {
    // These strings must outlive the parse, since the parser is given views of them.
    const std::string levels = ReadAsset("levels.json"), upgrades = ReadAsset("upgrades.json"),
                      shop = ReadAsset("shop.json"), daily = ReadAsset("daily_reward.json"),
                      wheel = ReadAsset("fortune_wheel.json");
    const auto result = ParseGameTables({levels, upgrades, shop, daily, wheel});
    ASSERT_TRUE(result) << result.error;
    const GameTables& tables = *result.tables;

    ASSERT_GE(tables.levelData.size(), 30u);
    // The parser has already held Map within range, so as many distinct values as kMapCount means
    // that every map is used.
    std::set<int> maps;
    int catchLevels = 0;
    for (std::size_t i = 0; i < tables.levelData.size(); ++i) {
        const DataLevel& level = tables.levelData[i];
        SCOPED_TRACE(::testing::Message() << "level record " << i);
        maps.insert(level.Map);
        if (IsCatchMission(level)) {
            ++catchLevels;
        } else {
            // The HUD has one gem row per mission size of 2 to 6 gems.
            EXPECT_GE(level.Gem_Collect, 2);
            EXPECT_LE(level.Gem_Collect, 6);
        }
        for (const std::string* list : {&level.Booster, &level.Trap}) {
            std::stringstream parts(*list);
            // Parts are split at commas and not trimmed: "HP, Ice" would yield " Ice", which names
            // no item and fails. An empty list yields no parts and passes.
            for (std::string part; std::getline(parts, part, ',');) {
                EXPECT_TRUE(ItemTypeFromName(part)) << '"' << part << '"';
            }
        }
    }
    EXPECT_EQ(maps.size(), static_cast<std::size_t>(kMapCount));
    EXPECT_GE(catchLevels, 5);
    // The fetcher tests rely on this too: they set Gem_Collect to 0 in the first shipped record
    // and expect a refusal, which only a gem level brings.
    EXPECT_FALSE(IsCatchMission(tables.levelData[0]));

    EXPECT_EQ(tables.upgradeData.size(), 10u);
    EXPECT_EQ(tables.upgradeData[0].Hp, 150);  // matches the first-run hit points
    // The size is asserted and not just expected, because the loop below indexes all 12 rows.
    ASSERT_EQ(tables.shopData.size(), 12u);
    for (int id = 0; id < 12; ++id) EXPECT_EQ(tables.shopData[id].SkinID, id);
    EXPECT_EQ(tables.shopData[0].Level, 0);
    EXPECT_EQ(tables.dailyRewardData.size(), 5u);
    int rates = 0;
    for (const DataFortuneWheel& row : tables.fortuneWheelData) rates += row.Rate;
    // Stricter than the parser's refusal of sums over 100: the shipped rates must hit
    // kWheelDrawSlots exactly.
    EXPECT_EQ(rates, kWheelDrawSlots);
    for (int row = 0; row < kWheelDiamondRows; ++row) EXPECT_EQ(tables.fortuneWheelData[row].RewardType, row);
}

TEST(GameTables, ItemListNamesMapToTheirKindsExactly) {
    const std::pair<const char*, ItemType> names[] = {
        {"Diamond", ItemType::Diamond}, {"Bom", ItemType::Bom},       {"Laze", ItemType::Laze},
        {"Ice", ItemType::Ice},         {"Jump", ItemType::Jump},     {"HP", ItemType::HP},
        {"Enerzy", ItemType::Enerzy},   {"Invi", ItemType::Invi},     {"Mud", ItemType::Mud},
        {"Shield", ItemType::Shield}};
    for (const auto& [name, type] : names) EXPECT_EQ(ItemTypeFromName(name), type) << name;
    // Near misses in case, spelling, leading space or extra characters give an empty result and
    // not the closest kind.
    for (const char* name : {"bom", "Energy", " Ice", "", "Diamond1"}) EXPECT_FALSE(ItemTypeFromName(name)) << name;
}
