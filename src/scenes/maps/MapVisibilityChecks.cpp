#include "scenes/maps/MapVisibilityChecks.h"

#include "flow/PlayFraming.h"
#include "platform/math/Quaternion.h"
#include "scenes/maps/MapChecker.h"
#include "scenes/maps/MapReveal.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using engine::Quaternion;
using engine::Vector3;

constexpr float kQuarterTurns[] = {0.0f, 90.0f, 180.0f, 270.0f};
// The runner is in sight while its waist or its head is: a glimpse of its feet is not enough.
constexpr float kSightHeights[] = {0.12f, 0.22f};

// A box turned about its vertical axis, in map space.
struct TurnedBox {
    Vector3 centre;
    Vector3 half;
    Quaternion toLocal;  // map space to the box's own axes

    Vector3 Local(const Vector3& p) const { return toLocal * (p - centre); }
    bool ContainsFootprint(const Vector3& p) const {
        const Vector3 l = Local(p);
        return std::abs(l.x) <= half.x && std::abs(l.z) <= half.z;
    }
};

// Slab test of the segment a→b against the box, in the box's own axes.
bool SegmentHits(const TurnedBox& box, const Vector3& a, const Vector3& b) {
    const Vector3 p = box.Local(a);
    const Vector3 d = box.Local(b) - p;
    float enter = 0.0f, leave = 1.0f;
    const float origin[3] = {p.x, p.y, p.z}, dir[3] = {d.x, d.y, d.z}, half[3] = {box.half.x, box.half.y, box.half.z};
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(dir[axis]) < 1e-6f) {
            if (std::abs(origin[axis]) > half[axis]) return false;
            continue;
        }
        float t0 = (-half[axis] - origin[axis]) / dir[axis];
        float t1 = (half[axis] - origin[axis]) / dir[axis];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    return true;
}

struct PlacedWall {
    const MapWall* wall;
    std::size_t index;
    TurnedBox body;
    TurnedBox reveal;  // the same axes as the body

    bool Reveals(const Vector3& runnerPoint) const {
        const Vector3 l = reveal.Local(runnerPoint);
        return std::abs(l.x) <= reveal.half.x && std::abs(l.z) <= reveal.half.z && std::abs(l.y) <= reveal.half.y;
    }
};

// The walls as they stand once the map has turned by `turn`: a rotatable box turns against the
// map, so in map space it ends up turned the other way.
std::vector<PlacedWall> PlaceWalls(const MapFile& map, float turn) {
    std::vector<PlacedWall> placed;
    for (std::size_t i = 0; i < map.walls.size(); ++i) {
        const MapWall& wall = map.walls[i];
        const float yaw = wall.turns ? -turn : 0.0f;
        const Quaternion toLocal = Quaternion::Euler(0, -yaw, 0);
        const Vector3 centre = wall.box().center();
        const MapBox zone = RevealZone(wall);
        placed.push_back({&wall, i, {centre, wall.size * 0.5f, toLocal},
                          {centre + zone.center(), zone.size * 0.5f, toLocal}});
    }
    return placed;
}

bool InPlayArea(const MapFile& map, const Vector3& p) {
    return std::any_of(map.bounds.begin(), map.bounds.end(), [&](const MapBox& b) {
        return std::abs(p.x - b.at.x) <= b.size.x * 0.5f && std::abs(p.z - b.at.z) <= b.size.z * 0.5f;
    });
}

// Where a runner at (x, z) stands: on the highest climbable wall under it, else on the ground;
// nowhere when a blocker (never climbed) is there.
std::optional<Vector3> StandPoint(const std::vector<PlacedWall>& walls, float x, float z) {
    Vector3 p{x, 0, z};
    for (const PlacedWall& w : walls) {
        if (!w.body.ContainsFootprint(p)) continue;
        if (!w.wall->climbable) return std::nullopt;
        p.y = std::max(p.y, w.wall->at.y + w.wall->size.y);
    }
    return p;
}

// The wall that hides the runner standing at `feet`, if any.
const PlacedWall* HiddenBehind(const std::vector<PlacedWall>& walls, const Vector3& feet, const Vector3& eyeOffset) {
    const Vector3 eye = feet + eyeOffset;
    const PlacedWall* hider = nullptr;
    for (float height : kSightHeights) {
        const Vector3 sight = feet + Vector3::up() * height;
        const auto blocks = [&](const PlacedWall& w) { return SegmentHits(w.body, sight, eye) && !w.Reveals(sight); };
        const auto it = std::find_if(walls.begin(), walls.end(), blocks);
        if (it == walls.end()) return nullptr;
        hider = &*it;
    }
    return hider;
}

// Sweep positions along a side centred on the origin, both ends included. Counted in whole
// steps: adding the step to a float position stops moving it on a wide enough side.
int SweepSteps(float side) { return static_cast<int>(side / kVisibilitySweepStep + 1e-3f); }
float SweepAt(float side, int step) { return -side * 0.5f + static_cast<float>(step) * kVisibilitySweepStep; }

}  // namespace

void CheckVisibility(const MapFile& map, std::vector<std::string>& problems) {
    for (float turn : kQuarterTurns) {
        const std::vector<PlacedWall> walls = PlaceWalls(map, turn);
        // The eye keeps its world offset while the map turns under it.
        const Vector3 eyeOffset = Quaternion::Euler(0, -turn, 0) * PlayFraming::EyeOffset();
        int hidden = 0, tried = 0;
        std::string first;
        for (int column = 0; column <= SweepSteps(map.ground.width); ++column) {
            const float x = SweepAt(map.ground.width, column);
            for (int row = 0; row <= SweepSteps(map.ground.depth); ++row) {
                const float z = SweepAt(map.ground.depth, row);
                if (!InPlayArea(map, {x, 0, z})) continue;
                const std::optional<Vector3> feet = StandPoint(walls, x, z);
                if (!feet) continue;
                ++tried;
                const PlacedWall* hider = HiddenBehind(walls, *feet, eyeOffset);
                if (!hider) continue;
                if (hidden++ == 0)
                    first = fmt::format("({:.2f}, {:.2f}, {:.2f}) behind walls[{}]", feet->x, feet->y, feet->z,
                                        hider->index);
            }
        }
        if (hidden > 0)
            problems.push_back(fmt::format("the play camera loses the runner at {} of {} places with the map turned "
                                           "{:.0f}°, first at {}",
                                           hidden, tried, turn, first));
    }
}
