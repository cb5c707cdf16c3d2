#pragma once
// The map checks that build the map in a world of its own and query its colliders: start and
// spawn points on walkable ground, clear of walls and inside the bounds (also with the rotatable
// boxes turned), zones and lasers in the bounds, each beam reaching its far post.
#include "scenes/maps/MapFile.h"

#include <string>
#include <vector>

void CheckPlacement(const MapFile& map, int mapId, std::vector<std::string>& problems);
