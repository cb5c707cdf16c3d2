// The five game tables with their rules: the input is read as each table in turn, and a table
// that passes its rules must keep every bound the game relies on. (How the five come together
// as one set is fuzzed by fuzz-remote-payload.)
#include "FuzzInput.h"
#include "data/GameTableRules.h"
#include "platform/json/Json.h"

#include <cstdlib>

namespace {

void Require(bool kept) {
    if (!kept) std::abort();  // a table passed its rules while breaking a bound
}

template <typename List>
engine::JsonResult<List> Read(const nlohmann::json& document) {
    return engine::Json::From<List>(document);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::QuietLog quiet;
    const auto document = engine::Json::ParseDocument(fuzz::Text(data, size));
    if (!document) return 0;
    if (const auto levels = Read<ListDataLevel>(*document);
        levels && CheckLevelTable(levels->ListDataLevels, fuzz::ShippedMapLimits()).empty()) {
        Require(levels->ListDataLevels.size() >= kMinLevelRecords);
        for (const DataLevel& level : levels->ListDataLevels) {
            Require(level.Map >= 1 && level.Map <= kMapCount);
            Require(level.Damage_Enemy >= 0 && level.Damage_Enemy <= kMaxHitPoints);
            Require(level.Time_LV >= kMinLevelSeconds && level.Time_LV <= kMaxLevelSeconds);
            Require(level.Gem_Collect <= fuzz::ShippedMapLimits().itemSpawns.at(level.Map - 1));
            Require(IsCatchMission(level) || level.Gem_Collect >= 1);
        }
    }
    if (const auto upgrades = Read<ListDataUpGrade>(*document);
        upgrades && CheckUpgradeTable(upgrades->ListDataUpGrades).empty()) {
        for (const DataUpGrade& row : upgrades->ListDataUpGrades) Require(row.Hp >= 1 && row.Hp <= kMaxHitPoints);
    }
    if (const auto daily = Read<ListDataDailyReward>(*document); daily) {
        (void)CheckDailyRewardTable(daily->ListDataDailyRewards);
    }
    if (const auto wheel = Read<ListDataFortuneWheel>(*document);
        wheel && CheckFortuneWheelTable(wheel->ListDataFortuneWheels).empty()) {
        long long rates = 0;
        for (const DataFortuneWheel& row : wheel->ListDataFortuneWheels) rates += row.Rate;
        Require(rates >= 0 && rates <= kWheelDrawSlots);
    }
    (void)Read<ListDataShop>(*document);  // no rules: any unlock level is fine
    return 0;
}
