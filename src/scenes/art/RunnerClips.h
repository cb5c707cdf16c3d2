#pragma once
// The runner's clips as pose tables. Each clip is named after the animator state that plays it.
#include "scenes/art/PoseClip.h"

#include <vector>

namespace Art {

// Standing, greeting, the mission poses before play and the end poses.
std::vector<ClipDesign> StandingClipDesigns();
// Running and every parkour move, with the events the runner code waits for.
std::vector<ClipDesign> ParkourClipDesigns();

}  // namespace Art
