#pragma once
// The map checks that read the layout alone: spawn point counts against the level table, spacing
// of the points, wall heights, bounds over the ground.
#include "data/DataLevel.h"
#include "scenes/maps/MapFile.h"

#include <string>
#include <vector>

void CheckLayout(const MapFile& map, int mapId, const std::vector<DataLevel>& levels,
                 std::vector<std::string>& problems);
