#include "data/GameTableRules.h"

#include "data/GameTables.h"

#include <fmt/format.h>

#include <cstdint>
#include <string_view>

namespace {

// "<field> <value> is outside <low>..<high>", or empty when the value lies within.
std::string OutOfRange(std::string_view field, int value, int low, int high) {
    if (value >= low && value <= high) return {};
    return fmt::format("{} {} is outside {}..{}", field, value, low, high);
}

// The first broken bound of a record, prefixed with where it is.
template <typename... Reasons>
std::string FirstOf(std::string_view where, std::size_t index, const Reasons&... reasons) {
    // All the reasons are built before this loop runs, so the order of the arguments decides which
    // one is reported. The pointers refer to the caller's temporaries, which live until the end of
    // the caller's full expression.
    for (const std::string* reason : {&reasons...}) {
        if (!reason->empty()) return fmt::format("{} {}: {}", where, index, *reason);
    }
    return {};
}

}  // namespace

std::string CheckLevelTable(const std::vector<DataLevel>& levels, const GameTableLimits& limits) {
    if (levels.size() < kMinLevelRecords) {
        return fmt::format("{} level records, at least {} needed", levels.size(), kMinLevelRecords);
    }
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const DataLevel& level = levels[i];
        if (level.Map < 1 || level.Map > limits.mapCount) {
            return fmt::format("record {}: Map {} is outside 1..{}", i, level.Map, limits.mapCount);
        }
        const auto map = static_cast<std::size_t>(level.Map - 1);
        const int gemSpots = map < limits.itemSpawns.size() ? limits.itemSpawns[map] : kMaxGemAmount;
        const bool hunt = IsCatchMission(level);
        // The hunted enemy's health bar divides by its maximum hit points.
        const int lowestEnemyHp = hunt ? 1 : 0;
        // A gem level is won by its last gem only.
        const int fewestGems = hunt ? 0 : 1;
        std::string reason = FirstOf("record", i,
                                     OutOfRange("Time_LV", level.Time_LV, kMinLevelSeconds, kMaxLevelSeconds),
                                     OutOfRange("Reward", level.Reward, 0, kMaxGemAmount),
                                     OutOfRange("HP_Enemy", level.HP_Enemy, lowestEnemyHp, kMaxHitPoints),
                                     OutOfRange("Damage_Enemy", level.Damage_Enemy, 0, kMaxHitPoints),
                                     OutOfRange("Gem_Collect", level.Gem_Collect, fewestGems, gemSpots),
                                     OutOfRange("CD_Booster_Trap", level.CD_Booster_Trap, 0, kMaxLevelSeconds));
        if (!reason.empty()) return reason;
    }
    return {};
}

std::string CheckUpgradeTable(const std::vector<DataUpGrade>& upgrades) {
    // Upgrade levels are row indices, so even level 0 needs a row.
    if (upgrades.empty()) return "no upgrade rows";
    for (std::size_t i = 0; i < upgrades.size(); ++i) {
        const DataUpGrade& row = upgrades[i];
        // The player's health bar divides by these hit points.
        std::string reason = FirstOf("row", i, OutOfRange("Hp", row.Hp, 1, kMaxHitPoints),
                                     OutOfRange("Damage", row.Damage, 0, kMaxHitPoints),
                                     OutOfRange("Price", row.Price, 0, kMaxGemAmount),
                                     OutOfRange("PercentBooster", row.PercentBooster, 0, kMaxPercentBooster));
        if (!reason.empty()) return reason;
    }
    return {};
}

std::string CheckDailyRewardTable(const std::vector<DataDailyReward>& rewards) {
    // An empty list passes, unlike the other three tables checked here.
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        std::string reason = FirstOf("row", i, OutOfRange("Reward", rewards[i].Reward, 0, kMaxGemAmount),
                                     OutOfRange("RepeatDayReward", rewards[i].RepeatDayReward, 0, kMaxGemAmount));
        if (!reason.empty()) return reason;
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
        const DataFortuneWheel& row = wheel[i];
        // A negative rate would hide a too-large one from the sum check. A RewardType that names
        // no prize is no danger: its draws stop the wheel on an empty slot that grants nothing.
        std::string reason = FirstOf("row", i, OutOfRange("Rate", row.Rate, 0, kWheelDrawSlots),
                                     OutOfRange("Amount", row.Amount, 0, kMaxGemAmount));
        if (!reason.empty()) return reason;
        total += row.Rate;
    }
    if (total > kWheelDrawSlots) {
        return fmt::format("rates sum to {}, more than the wheel's {} slots", total, kWheelDrawSlots);
    }
    return {};
}
