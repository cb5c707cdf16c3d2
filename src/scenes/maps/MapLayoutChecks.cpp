/*
 * Runs five separate checks over a parsed map and the level table without building a scene object.
 * CheckLayout calls them in a fixed order, and each appends to the caller's list, so earlier
 * entries stay and a finding in one check does not hold back the next. Values exactly on a limit
 * pass.
 */
#include "scenes/maps/MapLayoutChecks.h"

#include "scenes/maps/MapChecker.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {

using engine::Vector3;
using Problems = std::vector<std::string>;

// How far a bound may overhang the ground's edge (rounding in hand-written files).
constexpr float kEdgeSlack = 0.01f;

// A level places one pickup per comma-separated name, empty parts included.
int NameCount(const std::string& names) {
    // The count is commas plus one, so "a,b" gives 2 and "a,,b" gives 3.
    return names.empty() ? 0 : 1 + static_cast<int>(std::count(names.begin(), names.end(), ','));
}

void CheckCounts(const MapFile& map, int mapId, const std::vector<DataLevel>& levels, Problems& problems) {
    if (static_cast<int>(map.enemySpawns.size()) < kMinEnemySpawns)
        problems.push_back(
            fmt::format("enemySpawns: {} points, at least {} needed", map.enemySpawns.size(), kMinEnemySpawns));
    for (const DataLevel& level : levels) {
        if (level.Map != mapId) continue;
        const int traps = NameCount(level.Trap), boosters = NameCount(level.Booster);
        // Gems, traps and boosters share the same points, so their numbers add up: 3 gems, traps
        // "a,b" and one booster need 3 + 2 + 1 = 6 points.
        const int needed = level.Gem_Collect + traps + boosters;
        if (static_cast<int>(map.itemSpawns.size()) >= needed) continue;
        problems.push_back(fmt::format("itemSpawns: {} points, but level {} places {} ({} gems, {} traps, {} boosters)",
                                       map.itemSpawns.size(), level.Level, needed, level.Gem_Collect, traps, boosters));
        return;  // one level is enough to show the shortage
    }
}

void CheckItemSpacing(const MapFile& map, Problems& problems) {
    const auto& items = map.itemSpawns;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Starting at i + 1 reports a pair once and never compares a point with itself. Height
        // differences count towards the distance.
        for (std::size_t j = i + 1; j < items.size(); ++j) {
            const float apart = Vector3::Distance(items[i], items[j]);
            if (apart < kMinItemSpacing)
                problems.push_back(fmt::format("itemSpawns[{}] and itemSpawns[{}] are {:.2f} apart, under {}", i, j,
                                               apart, kMinItemSpacing));
        }
    }
}

void CheckStartDistance(const MapFile& map, Problems& problems) {
    const float apart = Vector3::Distance(map.playerStart, map.enemySpawns.front());
    if (apart < kMinStartDistance)
        problems.push_back(
            fmt::format("playerStart is {:.2f} from enemySpawns[0], the first enemy's start; at least {}", apart,
                        kMinStartDistance));
}

void CheckWalls(const MapFile& map, Problems& problems) {
    for (std::size_t i = 0; i < map.walls.size(); ++i) {
        const MapWall& wall = map.walls[i];
        // This is the wall's own height, not how far its top lies above the ground. Blockers are
        // exempt because runners never climb them.
        if (wall.climbable && wall.size.y > RunnerReach::kMaxClimbHeight)
            problems.push_back(
                fmt::format("walls[{}] is {:.2f} high, over the {} a runner climbs; lower it or mark it "
                            "\"climbable\": false",
                            i, wall.size.y, RunnerReach::kMaxClimbHeight));
    }
}

// Bounds past the ground's edge let runners run off it and fall.
void CheckBoundsOverGround(const MapFile& map, Problems& problems) {
    const float halfWidth = map.ground.width * 0.5f, halfDepth = map.ground.depth * 0.5f;
    for (std::size_t i = 0; i < map.bounds.size(); ++i) {
        const MapBox& bound = map.bounds[i];
        // With the ground centred on the origin, the farthest reach is the centre's absolute
        // offset plus half the size. On ground 10 wide, a bound at x = -3 that is 4 wide reaches 5
        // and passes; at 4.1 wide it reaches 5.05, over the 5.01 allowed.
        const float x = std::abs(bound.at.x) + bound.size.x * 0.5f, z = std::abs(bound.at.z) + bound.size.z * 0.5f;
        if (x > halfWidth + kEdgeSlack || z > halfDepth + kEdgeSlack)
            problems.push_back(fmt::format("bounds[{}] reaches past the ground's edge", i));
    }
}

}  // namespace

void CheckLayout(const MapFile& map, int mapId, const std::vector<DataLevel>& levels, Problems& problems) {
    CheckCounts(map, mapId, levels, problems);
    CheckItemSpacing(map, problems);
    CheckStartDistance(map, problems);
    CheckWalls(map, problems);
    CheckBoundsOverGround(map, problems);
}
