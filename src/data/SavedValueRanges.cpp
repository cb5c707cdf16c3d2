/*
 * Checks the saved integers listed in kRanges against their limits and rewrites the ones outside,
 * collecting the writes in a single batch that is committed at the end.
 */
#include "data/SavedValueRanges.h"

#include "data/PlayerprefSave.h"
#include "data/SaveKeys.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <climits>
#include <string_view>

namespace {

struct SavedRange {
    std::string_view key;
    int min;
    int max;
};

constexpr int kLastTutorialStep = 3;          // 3: done
constexpr int kLatestSpinStamp = 33'868'799;  // Utils::timeNow() on 31 December at 23:59:59
// Day 366 occurs in leap years, so it has to count as valid.
constexpr int kLastDayOfYear = 366;
constexpr int kLastYear = 9999;

// Both ends are inclusive. A Level of 2147483647 becomes 1000000, while Diamond and Coin, whose
// upper end is INT_MAX, are changed only when negative.
constexpr SavedRange kRanges[] = {
    {SaveKeys::Level, 0, kSavedCountCeiling},
    {SaveKeys::Diamond, 0, INT_MAX},
    {SaveKeys::LevelHitPoint, 0, kSavedCountCeiling},
    {SaveKeys::LevelDamage, 0, kSavedCountCeiling},
    {SaveKeys::LevelBooster, 0, kSavedCountCeiling},
    {SaveKeys::HpPlayer, 0, kSavedCountCeiling},
    {SaveKeys::BoosterPlayer, 0, kSavedCountCeiling},
    {SaveKeys::DamagePlayer, 0, kSavedCountCeiling},
    {SaveKeys::CostumeCurrent, 0, kSavedCountCeiling},
    {SaveKeys::Coin, 0, INT_MAX},
    {SaveKeys::KeyReward, 0, PlayerprefSave::kChestKeys},
    {SaveKeys::MapCurrent, 0, kSavedCountCeiling},
    {SaveKeys::OnSound, 0, 1},
    {SaveKeys::OnMusic, 0, 1},
    {SaveKeys::DayDaily, 0, PlayerprefSave::kDailyGiftDays - 1},
    {SaveKeys::DayOfYear, 0, kLastDayOfYear},
    {SaveKeys::DailyYear, 0, kLastYear},
    {SaveKeys::TimeSpin, 0, PlayerprefSave::kLongestSpinWait},
    {SaveKeys::TimeStartSpin, 0, kLatestSpinStamp},
    {SaveKeys::CountSpin, 0, kSavedCountCeiling},
    {SaveKeys::SpinTime, 0, kSavedCountCeiling},
    {SaveKeys::TutorialStep, 0, kLastTutorialStep},
};

}  // namespace

void ClampSavedValues(engine::SettingsStore& store) {
    engine::SettingsBatch batch(store);
    for (const SavedRange& range : kRanges) {
        // An absent key stays absent: writing a value here would hide that the save never had it,
        // which matters for keys such as dailyyear.
        if (!store.HasKey(range.key)) continue;
        const int saved = store.GetInt(range.key);
        const int clamped = std::clamp(saved, range.min, range.max);
        // Values in range are not written back, so a save with nothing out of range causes no
        // writes.
        if (clamped == saved) continue;
        engine::Log::Info("Saved progress: \"{}\" is {}, outside [{}, {}]; set to {}", range.key, saved, range.min,
                          range.max, clamped);
        store.SetInt(range.key, clamped);
    }
    if (!batch.Commit()) engine::Log::Info("Saved progress: the clamped values could not be saved");
}
