// The five game tables with their rules: the input takes each table's place in turn beside the
// shipped texts, and a set that passes must keep every bound the game relies on.
#include "FuzzInput.h"
#include "data/GameTableRules.h"

#include <cstdlib>

namespace {

void Require(bool kept) {
    if (!kept) std::abort();  // a set was accepted that breaks a rule
}

void CheckAccepted(const GameTables& tables) {
    Require(tables.levelData.size() >= kMinLevelRecords);
    for (const DataLevel& level : tables.levelData) {
        Require(level.Map >= 1 && level.Map <= kMapCount);
        Require(level.Damage_Enemy >= 0 && level.Damage_Enemy <= kMaxHitPoints);
        Require(level.Time_LV >= 0 && level.Time_LV <= kMaxLevelSeconds);
    }
    Require(!tables.upgradeData.empty());
    for (const DataUpGrade& row : tables.upgradeData) Require(row.Hp >= 1 && row.Hp <= kMaxHitPoints);
    int rates = 0;
    for (const DataFortuneWheel& row : tables.fortuneWheelData) rates += row.Rate;
    Require(rates >= 0 && rates <= kWheelDrawSlots);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::QuietLog quiet;
    const std::string_view input = fuzz::Text(data, size);
    const GameTableTexts shipped = fuzz::ShippedTables().View();
    std::string_view GameTableTexts::*const slots[] = {&GameTableTexts::levels, &GameTableTexts::upgrades,
                                                       &GameTableTexts::shop, &GameTableTexts::dailyReward,
                                                       &GameTableTexts::fortuneWheel};
    for (auto slot : slots) {
        GameTableTexts texts = shipped;
        texts.*slot = input;
        const GameTablesResult result = ParseGameTables(texts, fuzz::ShippedMapLimits());
        if (result) CheckAccepted(*result.tables);
    }
    return 0;
}
