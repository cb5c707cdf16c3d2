#pragma once
// The map check that the runner stays in sight: from the play camera's framing, over a sweep of
// the places the runner can stand in the play area, at every quarter turn of the map, every wall
// in the line of sight is one that has turned see-through (the runner stands in its reveal zone).
// Pure geometry on the layout; no world is built.
#include "scenes/maps/MapFile.h"

#include <string>
#include <vector>

inline constexpr float kVisibilitySweepStep = 0.1f;  // spacing of the runner positions tried

void CheckVisibility(const MapFile& map, std::vector<std::string>& problems);
