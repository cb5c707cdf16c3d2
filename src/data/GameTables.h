#pragma once
// The five game-design tables as one set: parsed from their JSON texts and checked together,
// so a set that would make the game index past a table or divide by zero never gets stored.
#include "data/DataDailyReward.h"
#include "data/DataFortuneWheel.h"
#include "data/DataLevel.h"
#include "data/DataUpGrade.h"
#include "data/GameTableRules.h"
#include "data/ShopData.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Map scene objects in the game scene; a level's Map must lie in 1..kMapCount.
inline constexpr int kMapCount = 5;
// Once every level is done, levels are replayed at random from this record on (the opening
// levels are not drawn again), so the table needs at least one record past it.
inline constexpr int kFirstReplayLevel = 5;
inline constexpr int kMinLevelRecords = kFirstReplayLevel + 1;

// Table names in messages: the remote-configuration keys that carry them.
struct GameTableNames {
    GameTableNames() = delete;
    static constexpr std::string_view Level = "Data_Level";
    static constexpr std::string_view Upgrade = "Data_Upgrade";
    static constexpr std::string_view Shop = "Data_Shop";
    static constexpr std::string_view DailyReward = "Data_DailyReward";
    static constexpr std::string_view FortuneWheel = "Data_FortuneWheel";
};

struct GameTableTexts {
    std::string_view levels;
    std::string_view upgrades;
    std::string_view shop;
    std::string_view dailyReward;
    std::string_view fortuneWheel;
};

struct GameTables {
    std::vector<DataLevel> levelData;
    std::vector<DataUpGrade> upgradeData;
    std::vector<ShopData> shopData;
    std::vector<DataDailyReward> dailyRewardData;
    std::vector<DataFortuneWheel> fortuneWheelData;
};

struct GameTablesResult {
    std::optional<GameTables> tables;
    std::string error;  // "<table name>: <reason>" when tables is empty

    explicit operator bool() const { return tables.has_value(); }
};

// The game scene's maps with unknown spawn counts.
inline GameTableLimits DefaultTableLimits() { return {kMapCount, {}}; }

// Parses the five texts and checks the set against what the scene can place; the first text
// that does not parse or breaks a rule fails the whole set.
GameTablesResult ParseGameTables(const GameTableTexts& texts, const GameTableLimits& limits = DefaultTableLimits());
