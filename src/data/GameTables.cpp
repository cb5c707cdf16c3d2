/*
 * Turns five JSON texts into one set of tables, or into an error naming the first table that
 * failed. All parsing is done before the first rule check, so a wheel text that does not parse is
 * reported ahead of a bad level record. The tables are handed over only after the last check, so a
 * caller gets all five or none.
 */
#include "data/GameTables.h"

#include <fmt/format.h>

#include <utility>

namespace {

// The reason is copied into the result's own string, so it may be a view of a caller's local.
GameTablesResult Fail(std::string_view table, std::string_view reason) {
    return {std::nullopt, fmt::format("{}: {}", table, reason)};
}

}  // namespace

GameTablesResult ParseGameTables(const GameTableTexts& texts, const GameTableLimits& limits) {
    auto levels = engine::Json::Parse<ListDataLevel>(texts.levels);
    if (!levels) return Fail(GameTableNames::Level, levels.error);
    auto upgrades = engine::Json::Parse<ListDataUpGrade>(texts.upgrades);
    if (!upgrades) return Fail(GameTableNames::Upgrade, upgrades.error);
    // The shop table only has to parse; no rule check follows for it.
    auto shop = engine::Json::Parse<ListDataShop>(texts.shop);
    if (!shop) return Fail(GameTableNames::Shop, shop.error);
    auto daily = engine::Json::Parse<ListDataDailyReward>(texts.dailyReward);
    if (!daily) return Fail(GameTableNames::DailyReward, daily.error);
    auto wheel = engine::Json::Parse<ListDataFortuneWheel>(texts.fortuneWheel);
    if (!wheel) return Fail(GameTableNames::FortuneWheel, wheel.error);

    if (auto reason = CheckLevelTable(levels->ListDataLevels, limits); !reason.empty()) {
        return Fail(GameTableNames::Level, reason);
    }
    if (auto reason = CheckUpgradeTable(upgrades->ListDataUpGrades); !reason.empty()) {
        return Fail(GameTableNames::Upgrade, reason);
    }
    if (auto reason = CheckDailyRewardTable(daily->ListDataDailyRewards); !reason.empty()) {
        return Fail(GameTableNames::DailyReward, reason);
    }
    if (auto reason = CheckFortuneWheelTable(wheel->ListDataFortuneWheels); !reason.empty()) {
        return Fail(GameTableNames::FortuneWheel, reason);
    }
    // The values follow the field order of GameTables. Moving them out is fine here because the
    // parse results are not read again.
    return {GameTables{std::move(levels.value->ListDataLevels), std::move(upgrades.value->ListDataUpGrades),
                       std::move(shop.value->ListDataShops), std::move(daily.value->ListDataDailyRewards),
                       std::move(wheel.value->ListDataFortuneWheels)},
            {}};
}
