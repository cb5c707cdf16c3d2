#pragma once
// Where a wall can hide the runner from the play camera, and so where it turns see-through.
//
// The eye sits above and behind the runner (PlayFraming), so a wall of height h can stand in the
// line of sight only while the runner is within h / (eye height over eye distance) of it, on the
// far side. The map turns in quarter turns and the eye does not, so any side can be the far side:
// the zone grows the wall's footprint on all four sides by that reach.
#include "scenes/maps/MapFile.h"

// Runner body the sight lines are drawn to, and the slack for a runner entering the zone
// side-on (its capsule reaches the trigger before its centre does).
namespace RevealReach {
inline constexpr float kRunnerTop = 0.3f;  // head and hit-point bar
inline constexpr float kSlack = 0.08f;
}  // namespace RevealReach

// The reveal zone of `wall`, centred on the wall, in the wall's own space: the footprint grown
// by the hiding reach, from the ground to above the wall by a runner's height.
MapBox RevealZone(const MapWall& wall);
