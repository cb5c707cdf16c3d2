// The upgrade panel's bookkeeping: the saved upgrade levels become the player's stats.
#include "data/PlayerPrefsController.h"
#include "data/RemoteDataController.h"
#include "platform/log/Log.h"
#include "ui/UIController.h"

#include <algorithm>

namespace {

// Row `level` of the table; a saved level past the table's end (the table may have shrunk since
// it was raised) reads the last row.
const DataUpGrade& UpgradeRow(const std::vector<DataUpGrade>& rows, int level, const char* upgrade) {
    const int last = static_cast<int>(rows.size()) - 1;
    if (level < 0 || level > last) {
        engine::Log::Info("UIController: saved {} level {} is outside the upgrade table (0..{}); using {}", upgrade,
                          level, last, std::clamp(level, 0, last));
    }
    return rows[static_cast<size_t>(std::clamp(level, 0, last))];
}

}  // namespace

void UIController::ShowItemUpgrade() {
    const RemoteDataController* tables = RemoteDataController::Instance();
    if (!tables || tables->upgradeData.empty()) {
        engine::Log::Info("UIController: no upgrade table; the player's stats stay as saved");
        return;
    }
    const std::vector<DataUpGrade>& rows = tables->upgradeData;
    PlayerPrefsController::SetHPPlayer(UpgradeRow(rows, PlayerPrefsController::LevelHitpoint(), "hit-point").Hp);
    PlayerPrefsController::SetDamagePlayer(UpgradeRow(rows, PlayerPrefsController::LevelDamage(), "damage").Damage);
    PlayerPrefsController::SetBoosterPlayer(
        UpgradeRow(rows, PlayerPrefsController::LevelBooster(), "booster").PercentBooster);
}
