#pragma once
// Whether a map layout is playable with a level table: every start and spawn point stands on the
// ground or a wall top, clear of walls and inside the play area (also once the rotatable boxes
// have turned); there are enough spawn points for the busiest level on the map; walls can be
// climbed; zones and lasers lie in the play area and each beam reaches its far post; a runner can
// get from the player's start to every item spawn point at every quarter turn; the play camera
// keeps the runner in sight everywhere (walls in the way turn see-through).
#include "data/DataLevel.h"
#include "scenes/maps/MapFile.h"

#include <filesystem>
#include <string>
#include <vector>

// What the checks assume of the runners.
namespace RunnerReach {
inline constexpr float kHeight = 0.25f;
inline constexpr float kBodyRadius = 0.05f;
inline constexpr float kMaxClimbHeight = 0.6f;  // taller walls must be marked "climbable": false
}  // namespace RunnerReach

inline constexpr int kMinEnemySpawns = 4;         // the first enemy and the ones each gem adds
inline constexpr float kMinItemSpacing = 0.15f;   // pickups on closer points overlap
inline constexpr float kMinStartDistance = 1.0f;  // player start to the first enemy's start

// One line per problem, naming the element ("itemSpawns[3] (0.50, 0.00, 1.20): ..."); empty when
// the map is fine. Builds the map in a world of its own.
std::vector<std::string> CheckMap(const MapFile& map, int mapId, const std::vector<DataLevel>& levels);

struct MapCheckSummary {
    std::vector<std::string> lines;  // "<file>: ok" or "<file>: <problem>", one per line
    bool ok = true;
};
// The map checker tool: reads the level table and checks each map file against it. A file's map
// id is the number in its name ("map3.json" is map 3).
MapCheckSummary CheckMapFiles(const std::filesystem::path& levelsFile,
                              const std::vector<std::filesystem::path>& mapFiles);
