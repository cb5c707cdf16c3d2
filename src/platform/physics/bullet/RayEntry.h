#pragma once
// Where a ray first enters a box, sphere or capsule, in closed form and in double precision. Bullet
// casts rays against convex shapes by an iterative convex cast; these give the same surfaces (its
// boxes are sharp to a ray, its spheres and capsules exact) for a fraction of the work. Each shape
// sits in its own frame: centred on the origin, a capsule along one axis. A ray whose origin lies
// inside the shape does not enter it; one starting on the surface and heading in enters at 0.
#include "platform/physics/bullet/RoundedDistance.h"

#include <optional>

namespace engine {

struct RayEntry {
    double distance;  // along the ray's unit direction
    Point3 normal;    // unit, outward where the ray enters
};

// `direction` must be a unit vector; entries farther than `maxDistance` are misses.
std::optional<RayEntry> RayBoxEntry(const Point3& origin, const Point3& direction, double maxDistance,
                                    const Point3& half);
std::optional<RayEntry> RaySphereEntry(const Point3& origin, const Point3& direction, double maxDistance,
                                       double radius);
// A capsule whose end caps are centred at ±halfSegment on `axis` (0, 1, 2 for x, y, z).
std::optional<RayEntry> RayCapsuleEntry(const Point3& origin, const Point3& direction, double maxDistance,
                                        double radius, double halfSegment, int axis);

}  // namespace engine
