/*
 * Turns the saved Level into an index of the level table, using 0 when the level is negative or no
 * controller exists.
 */
#include "data/UtilsLevelData.h"

#include "data/PlayerPrefsController.h"
#include "data/RemoteDataController.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"

int Utils::LevelDataMap() {
    const int level = PlayerPrefsController::Level();
    if (level < 0) {
        engine::Log::Info("LevelDataMap: saved Level {} is negative, playing level 0", level);
        return 0;
    }
    const RemoteDataController* tables = RemoteDataController::Instance();
    if (!tables) {
        engine::Log::Write("LevelDataMap: no level table is loaded, playing level 0");
        return 0;
    }
    const int count = static_cast<int>(tables->levelData.size());
    // With 30 records, Level 29 plays record 29 and Level 30 draws one from 5 to 29.
    if (level > count - 1) return engine::Random::Range(kFirstReplayLevel, count);
    return level;
}
