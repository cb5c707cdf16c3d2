#include "scenes/maps/MapLoader.h"

#include "platform/log/Log.h"

#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

namespace {

std::optional<std::string> ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every level attempt rebuilds the maps, and parsing their files would be most of that. Reading a
// small file is cheap, so a file is parsed again only when its text differs from the last read.
const MapFileResult& ReadMapFileWhenChanged(const std::filesystem::path& file) {
    struct Parsed {
        std::optional<std::string> text;  // empty when the file could not be read
        MapFileResult map;
    };
    static std::map<std::filesystem::path, Parsed> parsed;
    std::optional<std::string> text = ReadText(file);
    auto found = parsed.find(file);
    if (found == parsed.end() || found->second.text != text) {
        // An unreadable file goes through ReadMapFile for its usual error.
        MapFileResult map = text ? ParseMapFile(*text) : ReadMapFile(file);
        found = parsed.insert_or_assign(file, Parsed{std::move(text), std::move(map)}).first;
    }
    return found->second.map;
}

}  // namespace

engine::GameObject* LoadMap(const std::filesystem::path& mapsDir, int mapId, const MapMaterials& materials) {
    const std::filesystem::path file = MapFilePath(mapsDir, mapId);
    const MapFileResult& map = ReadMapFileWhenChanged(file);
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
