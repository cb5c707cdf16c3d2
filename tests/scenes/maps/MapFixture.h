#pragma once
// A small map that passes every check, as JSON a test can break one member at a time, and a
// level table that fills it exactly.
#include "data/DataLevel.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace map_test {

// 2 x 2: a climbable crate, a rotatable bench, a see-through block, a slide and a vault zone, one
// laser, a player start, four enemy spawns and four item spawns.
inline nlohmann::json FixtureMap() {
    return nlohmann::json::parse(R"({
      "name": "Fixture",
      "ground": [2, 2],
      "walls": [
        {"at": [0.5, 0, 0.5], "size": [0.42, 0.3, 0.42]},
        {"at": [-0.5, 0, 0.5], "size": [0.6, 0.2, 0.2], "turns": true},
        {"at": [0.5, 0, -0.5], "size": [0.3, 0.3, 0.3]}
      ],
      "bounds": [{"at": [0, -0.1, 0], "size": [1.8, 1.6, 1.8]}],
      "slideZones": [{"at": [0, 0, 0], "size": [0.3, 0.25, 0.3]}],
      "jumpZones": [{"at": [-0.5, 0, -0.5], "size": [0.3, 0.25, 0.2]}],
      "lasers": [{"start": [-0.8, 0.1, -0.8], "end": [0.8, 0.1, -0.8], "period": 0.5}],
      "playerStart": [-0.1, 0, -0.6],
      "enemySpawns": [[0, 0, 0.8], [0.8, 0, 0.8], [-0.8, 0, 0], [0.8, 0, 0]],
      "itemSpawns": [[0.5, 0.3, 0.5], [0, 0, 0.3], [-0.3, 0, 0], [0.2, 0, -0.2]]
    })");
}

// One level on map 1 that places 2 gems, 1 trap and 1 booster.
inline std::vector<DataLevel> FixtureLevels() {
    DataLevel level;
    level.Level = 1;
    level.Map = 1;
    level.Gem_Collect = 2;
    level.Trap = "Mud";
    level.Booster = "HP";
    return {level};
}

}  // namespace map_test
