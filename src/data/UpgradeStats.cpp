/*
 * Turns the three saved upgrade levels into stored stats, picking a table row for each level
 * separately.
 */
#include "data/UpgradeStats.h"

#include "data/PlayerPrefsController.h"
#include "platform/log/Log.h"
#include "platform/storage/SettingsStore.h"

#include <algorithm>

// rowCount must be at least 1, or the clamp bounds cross; StoreUpgradeStats returns early on an
// empty table for this reason. With 10 rows, level 12 reads row 9.
int UpgradeRowIndex(int level, int rowCount) { return std::clamp(level, 0, rowCount - 1); }

void StoreUpgradeStats(const std::vector<DataUpGrade>& upgradeData) {
    if (upgradeData.empty()) {
        engine::Log::Info("StoreUpgradeStats: no upgrade table, stats left as saved");
        return;
    }
    const int rows = static_cast<int>(upgradeData.size());
    const auto row = [&](int level) -> const DataUpGrade& { return upgradeData[UpgradeRowIndex(level, rows)]; };
    // Groups the three stat writes below.
    engine::SettingsBatch batch;
    PlayerPrefsController::SetHPPlayer(row(PlayerPrefsController::LevelHitpoint()).Hp);
    PlayerPrefsController::SetDamagePlayer(row(PlayerPrefsController::LevelDamage()).Damage);
    PlayerPrefsController::SetBoosterPlayer(row(PlayerPrefsController::LevelBooster()).PercentBooster);
}
