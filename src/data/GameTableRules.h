#pragma once
// The rules a parsed table must keep for the game to read it safely. Each check returns the
// reason the table breaks a rule, or an empty text when it keeps them all.
#include "data/DataDailyReward.h"
#include "data/DataFortuneWheel.h"
#include "data/DataLevel.h"
#include "data/DataUpGrade.h"

#include <string>
#include <vector>

// Bounds of table values: far above any designed value, and low enough that the game's 32-bit
// sums (a reward and five times it and the seconds left, hit points less a blow, a timer in
// float seconds) cannot overflow or lose whole seconds. A remote table is untrusted input.
inline constexpr int kMaxHitPoints = 1'000'000;   // hit points and damage
inline constexpr int kMaxGemAmount = 1'000'000;   // rewards, prices, prize amounts
inline constexpr int kMaxLevelSeconds = 3'600;    // level time, item respawn wait
// A shorter level cannot be won: the runner needs the time to reach a gem or the hunted enemy.
inline constexpr int kMinLevelSeconds = 10;
inline constexpr int kMaxPercentBooster = 10'000;

// What the game scene can place: its map count and, per map (index Map - 1), the item spawn
// points that gems take. Without spawn counts, gems are bounded by the map count check alone.
struct GameTableLimits {
    int mapCount = 0;
    std::vector<int> itemSpawns;
};

std::string CheckLevelTable(const std::vector<DataLevel>& levels, const GameTableLimits& limits);
std::string CheckUpgradeTable(const std::vector<DataUpGrade>& upgrades);
std::string CheckDailyRewardTable(const std::vector<DataDailyReward>& rewards);
std::string CheckFortuneWheelTable(const std::vector<DataFortuneWheel>& wheel);
