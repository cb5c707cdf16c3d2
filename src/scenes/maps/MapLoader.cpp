#include "scenes/maps/MapLoader.h"

#include "platform/log/Log.h"

engine::GameObject* LoadMap(const std::filesystem::path& mapsDir, int mapId, const MapMaterials& materials) {
    const std::filesystem::path file = MapFilePath(mapsDir, mapId);
    const MapFileResult map = ReadMapFile(file);
    if (!map) {
        engine::Log::Info("map {}: {}: {}; the map is left empty", mapId, file.string(), map.error);
        return BuildEmptyMap(mapId);
    }
    return BuildMap(*map, mapId, materials);
}

std::vector<engine::GameObject*> LoadMaps(const std::filesystem::path& mapsDir, int count,
                                          const MapMaterials& materials) {
    std::vector<engine::GameObject*> maps;
    for (int id = 1; id <= count; ++id) maps.push_back(LoadMap(mapsDir, id, materials));
    return maps;
}
