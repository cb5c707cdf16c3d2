#pragma once
// The map check that walks the map as a runner does: from the player's start, with the moves the
// runners make by themselves (running, climbing, topping out, jumping down, vaults), every item
// spawn point can be reached at every quarter turn of the map. Gems spawn on those points, and a
// gem nobody can reach leaves its level unwinnable.
#include "scenes/maps/MapFile.h"

#include <string>
#include <vector>

void CheckReach(const MapFile& map, int mapId, std::vector<std::string>& problems);
