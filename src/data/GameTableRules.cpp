#include "data/GameTableRules.h"

#include "data/GameTables.h"

#include <fmt/format.h>

#include <cstdint>

std::string CheckLevelTable(const std::vector<DataLevel>& levels, int mapCount) {
    if (levels.size() < kMinLevelRecords) {
        return fmt::format("{} level records, at least {} needed", levels.size(), kMinLevelRecords);
    }
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const DataLevel& level = levels[i];
        if (level.Map < 1 || level.Map > mapCount) {
            return fmt::format("record {}: Map {} is outside 1..{}", i, level.Map, mapCount);
        }
        if (level.Time_LV < 0) return fmt::format("record {}: Time_LV {} is negative", i, level.Time_LV);
        if (level.CD_Booster_Trap < 0) {
            return fmt::format("record {}: CD_Booster_Trap {} is negative", i, level.CD_Booster_Trap);
        }
        // The hunted enemy's health bar divides by its maximum hit points.
        if (IsCatchMission(level) && level.HP_Enemy <= 0) {
            return fmt::format("record {}: Catch level with HP_Enemy {}", i, level.HP_Enemy);
        }
    }
    return {};
}

std::string CheckUpgradeTable(const std::vector<DataUpGrade>& upgrades) {
    if (upgrades.empty()) return "no upgrade rows";
    for (std::size_t i = 0; i < upgrades.size(); ++i) {
        // The player's health bar divides by these hit points.
        if (upgrades[i].Hp <= 0) return fmt::format("row {}: Hp {} is not positive", i, upgrades[i].Hp);
    }
    return {};
}

std::string CheckFortuneWheelTable(const std::vector<DataFortuneWheel>& wheel) {
    if (wheel.size() < kWheelDiamondRows) {
        return fmt::format("{} rows, the {} gem slots need at least {}", wheel.size(), kWheelDiamondRows,
                           kWheelDiamondRows);
    }
    std::int64_t total = 0;  // 64 bits: hostile rates must not wrap into a small sum
    for (std::size_t i = 0; i < wheel.size(); ++i) {
        // A negative rate would hide a too-large one from the sum check.
        if (wheel[i].Rate < 0) return fmt::format("row {}: Rate {} is negative", i, wheel[i].Rate);
        total += wheel[i].Rate;
    }
    if (total > kWheelDrawSlots) {
        return fmt::format("rates sum to {}, more than the wheel's {} slots", total, kWheelDrawSlots);
    }
    return {};
}
