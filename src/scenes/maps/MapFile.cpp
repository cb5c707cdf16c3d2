/*
 * Turns map text into a MapFile or into a one-line reason why it is unusable. ReadMapFile only
 * fetches the text, and ParseMapFile takes it through syntax, types, required members and value
 * ranges, stopping at the first failure. The from_json overloads read the array forms of points
 * and areas during the type step. The range helpers return an empty optional for a good value and
 * a message naming the element for a bad one.
 */
#include "scenes/maps/MapFile.h"

#include <fmt/format.h>

#include <array>
#include <fstream>
#include <optional>
#include <sstream>

namespace {

using nlohmann::json;

template <std::size_t N>
std::array<float, N> ReadNumbers(const json& value, const char* shape) {
    // The length must match exactly: a point given as [1, 2] or [1, 2, 3, 4] is refused. The error
    // gets the whole array, not just the bad element.
    if (!value.is_array() || value.size() != N) engine::json_detail::ThrowExpected(shape, value);
    std::array<float, N> numbers{};
    for (std::size_t i = 0; i < N; ++i) {
        if (!value[i].is_number()) engine::json_detail::ThrowExpected(shape, value);
        engine::json_detail::ReadValue(value[i], numbers[i]);
    }
    return numbers;
}

std::string Shown(const engine::Vector3& v) { return fmt::format("[{}, {}, {}]", v.x, v.y, v.z); }

// Lists that the map set-up indexes or the play area needs: present and not empty.
constexpr std::array<const char*, 3> kRequiredLists = {"bounds", "enemySpawns", "itemSpawns"};
constexpr std::array<const char*, 2> kRequiredValues = {"ground", "playerStart"};

// Looks at the raw document because, once converted, an absent list and an empty one are both just
// an empty vector.
std::optional<std::string> MissingMember(const json& document) {
    for (const char* name : kRequiredValues) {
        if (!document.contains(name)) return fmt::format("missing member '{}'", name);
    }
    for (const char* name : kRequiredLists) {
        if (!document.contains(name)) return fmt::format("missing member '{}'", name);
        // Indexing a const json with an absent key is undefined, so the contains test must come
        // first.
        if (document[name].empty()) return fmt::format("{}: needs at least one entry", name);
    }
    return std::nullopt;
}

bool Positive(const engine::Vector3& size) { return size.x > 0 && size.y > 0 && size.z > 0; }

std::optional<std::string> BadBox(const std::string& where, const MapPoint& size) {
    if (Positive(size)) return std::nullopt;
    return fmt::format("{}.size: every size must be positive, got {}", where, Shown(size));
}

std::optional<std::string> BadBoxes(const char* list, const std::vector<MapBox>& boxes) {
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // The index goes into the message, so a flat third box in bounds is reported as
        // "bounds[2].size".
        if (auto bad = BadBox(fmt::format("{}[{}]", list, i), boxes[i].size)) return bad;
    }
    return std::nullopt;
}

// Reports only the first bad value, in the order ground, walls, zones, lasers.
std::optional<std::string> BadValue(const MapFile& map) {
    if (map.ground.width <= 0 || map.ground.depth <= 0)
        return fmt::format("ground: width and depth must be positive, got [{}, {}]", map.ground.width,
                           map.ground.depth);
    if (map.ground.width > kMaxGroundSide || map.ground.depth > kMaxGroundSide)
        return fmt::format("ground: width and depth must be at most {}, got [{}, {}]", kMaxGroundSide,
                           map.ground.width, map.ground.depth);
    for (std::size_t i = 0; i < map.walls.size(); ++i) {
        if (auto bad = BadBox(fmt::format("walls[{}]", i), map.walls[i].size)) return bad;
    }
    // Pointers pair each list with its JSON name without copying the vectors.
    for (auto [list, boxes] : {std::pair{"bounds", &map.bounds}, std::pair{"slideZones", &map.slideZones},
                               std::pair{"jumpZones", &map.jumpZones}}) {
        if (auto bad = BadBoxes(list, *boxes)) return bad;
    }
    for (std::size_t i = 0; i < map.lasers.size(); ++i) {
        const MapLaser& laser = map.lasers[i];
        if (laser.period <= 0) return fmt::format("lasers[{}].period: must be positive, got {}", i, laser.period);
        // A tolerance rather than equality: ends 0.0005 apart count as one point, ends 0.002 apart
        // pass.
        if (engine::Vector3::Distance(laser.start, laser.end) < 1e-3f)
            return fmt::format("lasers[{}]: start and end are the same point", i);
    }
    return std::nullopt;
}

}  // namespace

// The JSON library finds this by argument-dependent lookup, so it has to stay in MapPoint's
// namespace, outside the unnamed one.
void from_json(const json& value, MapPoint& point) {
    const auto n = ReadNumbers<3>(value, "a point [x, y, z]");
    point = MapPoint(n[0], n[1], n[2]);
}

void to_json(json& value, const MapPoint& point) { value = json::array({point.x, point.y, point.z}); }

void from_json(const json& value, MapArea& area) {
    const auto n = ReadNumbers<2>(value, "an area [width, depth]");
    area = {n[0], n[1]};
}

void to_json(json& value, const MapArea& area) { value = json::array({area.width, area.depth}); }

MapFileResult ParseMapFile(std::string_view text) {
    auto document = engine::Json::ParseDocument(text);
    if (!document) return {std::nullopt, document.error};
    MapFileResult map = engine::Json::From<MapFile>(*document);
    if (!map) return map;
    // Must precede BadValue, which would blame an absent ground's default 0 by 0 size instead of
    // naming the missing member.
    if (auto missing = MissingMember(*document)) return {std::nullopt, *missing};
    if (auto bad = BadValue(*map)) return {std::nullopt, *bad};
    return map;
}

MapFileResult ReadMapFile(const std::filesystem::path& file) {
    // Binary mode keeps the bytes as stored, with no newline translation.
    std::ifstream in(file, std::ios::binary);
    if (!in) return {std::nullopt, "cannot open the file"};
    std::ostringstream text;
    text << in.rdbuf();
    return ParseMapFile(text.str());
}

// Only composes the path, so map 3 gives "map3.json" whether or not that file exists.
std::filesystem::path MapFilePath(const std::filesystem::path& mapsDir, int mapId) {
    return mapsDir / fmt::format("map{}.json", mapId);
}
