/*
 * Adds the item spawn counts of the maps, in id order, to the default limits, and stops at the
 * first map that cannot be read.
 */
#include "scenes/maps/MapTableLimits.h"

#include "data/GameTables.h"
#include "platform/log/Log.h"
#include "scenes/maps/MapFile.h"

GameTableLimits MapTableLimits(const std::filesystem::path& mapsDir) {
    GameTableLimits limits = DefaultTableLimits();
    for (int mapId = 1; mapId <= limits.mapCount; ++mapId) {
        const MapFileResult map = ReadMapFile(MapFilePath(mapsDir, mapId));
        if (!map) {
            engine::Log::Info("MapTableLimits: map {} unreadable ({}); gem counts are not checked against spawn points",
                              mapId, map.error);
            // Counts gathered so far go too, so a partial list is never returned.
            limits.itemSpawns.clear();
            return limits;
        }
        limits.itemSpawns.push_back(static_cast<int>(map->itemSpawns.size()));
    }
    return limits;
}
