#include "scenes/maps/MapReveal.h"

#include "flow/PlayFraming.h"

#include <cmath>

MapBox RevealZone(const MapWall& wall) {
    const float top = wall.at.y + wall.size.y;
    // The flattest sight line starts at the runner's feet on the ground.
    const float reach = top * std::abs(PlayFraming::kFollowDistance) / PlayFraming::kFollowHeight + RevealReach::kSlack;
    const float height = top + RevealReach::kRunnerTop;
    // The wall's own origin is its centre; the zone's bottom rests on the ground.
    const float centreHeight = wall.at.y + wall.size.y * 0.5f;
    return {{0, -centreHeight, 0}, {wall.size.x + 2 * reach, height, wall.size.z + 2 * reach}};
}
