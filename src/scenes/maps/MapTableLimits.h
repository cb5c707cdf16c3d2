#pragma once
// What the game scene's maps can place, for the table rules: the map count and each map's item
// spawn points, read from the map files.
#include "data/GameTableRules.h"

#include <filesystem>

// A map file that cannot be read is logged, and the limits then leave spawn counts out (that map
// does not load either, and the level falls back to the first map).
GameTableLimits MapTableLimits(const std::filesystem::path& mapsDir);
