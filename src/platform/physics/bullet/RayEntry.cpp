/*
 * Solves for the distance at which a ray first meets a box, a sphere or a capsule, and gives the
 * outward normal there. Each function first rejects origins strictly inside the shape, then solves
 * for the nearest crossing and checks it against the allowed range. The capsule reuses the
 * sphere's solution for its caps and adds its own for the side.
 */
#include "platform/physics/bullet/RayEntry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {

namespace {
double Dot(const Point3& a, const Point3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
Point3 At(const Point3& p, const Point3& d, double t) { return {p[0] + d[0] * t, p[1] + d[1] * t, p[2] + d[2] * t}; }

// The vector must not be zero, as there is no check before the division.
Point3 Unit(const Point3& v) {
    const double length = std::sqrt(Dot(v, v));
    return {v[0] / length, v[1] / length, v[2] / length};
}

// The earlier of two entries; either may be missing.
std::optional<RayEntry> Earlier(const std::optional<RayEntry>& a, const std::optional<RayEntry>& b) {
    if (!a) return b;
    if (!b) return a;
    return b->distance < a->distance ? b : a;
}
}  // namespace

// Slabs: the ray is inside the box between the latest entry into and the earliest exit from the
// three pairs of face planes.
std::optional<RayEntry> RayBoxEntry(const Point3& origin, const Point3& direction, double maxDistance,
                                    const Point3& half) {
    // Strict comparisons let an origin on a face go on, so a ray heading in from there enters at
    // 0.
    if (std::fabs(origin[0]) < half[0] && std::fabs(origin[1]) < half[1] && std::fabs(origin[2]) < half[2]) {
        return std::nullopt;
    }
    double enter = -std::numeric_limits<double>::infinity();
    double exit = std::numeric_limits<double>::infinity();
    int enterAxis = 0;
    for (int i = 0; i < 3; ++i) {
        // A parallel ray never crosses these planes, and dividing could give 0 / 0. It misses if
        // it runs outside the slab; otherwise this axis sets no limit.
        if (direction[i] == 0) {
            if (std::fabs(origin[i]) > half[i]) return std::nullopt;
            continue;
        }
        double near = (-half[i] - origin[i]) / direction[i];
        double far = (half[i] - origin[i]) / direction[i];
        if (near > far) std::swap(near, far);
        // For half extents of 1, origin (-3, -2, 0) and direction (0.8, 0.6, 0), x is entered at
        // 2.5 and y at about 1.67. The later one wins, so the ray enters at 2.5 through the face
        // with normal -x.
        if (near > enter) {
            enter = near;
            enterAxis = i;
        }
        exit = std::min(exit, far);
    }
    // A negative entry means the box is behind the origin or the ray is leaving its surface.
    if (enter < 0 || enter > exit || enter > maxDistance) return std::nullopt;
    RayEntry entry{enter, {0, 0, 0}};
    entry.normal[enterAxis] = direction[enterAxis] > 0 ? -1 : 1;
    return entry;
}

std::optional<RayEntry> RaySphereEntry(const Point3& origin, const Point3& direction, double maxDistance,
                                       double radius) {
    // With a unit direction the quadratic is t² + 2bt + c = 0. From (-5, 0, 0) along +x with
    // radius 2, b is -5 and c is 21, so the root is 5 - 2 = 3.
    const double b = Dot(origin, direction);
    const double c = Dot(origin, origin) - radius * radius;
    if (c < 0 || b > 0) return std::nullopt;  // inside, or heading away
    const double discriminant = b * b - c;
    if (discriminant < 0) return std::nullopt;
    const double distance = std::max(0.0, -b - std::sqrt(discriminant));
    if (distance > maxDistance) return std::nullopt;
    return RayEntry{distance, Unit(At(origin, direction, distance))};
}

// A capsule is the union of its cylinder and its two end spheres; from outside, the ray enters
// it where it first enters one of the three.
std::optional<RayEntry> RayCapsuleEntry(const Point3& origin, const Point3& direction, double maxDistance,
                                        double radius, double halfSegment, int axis) {
    Point3 capA{0, 0, 0}, capB{0, 0, 0};
    capA[axis] = -halfSegment;
    capB[axis] = halfSegment;
    // The origin is passed as a segment of no length. Without this test, a ray starting in the
    // cylinder would report the far cap's sphere, which it meets inside the capsule.
    if (SegmentSegmentDistanceSq(origin, origin, capA, capB) < radius * radius) return std::nullopt;

    auto fromCap = [&](const Point3& cap) {
        const Point3 local{origin[0] - cap[0], origin[1] - cap[1], origin[2] - cap[2]};
        return RaySphereEntry(local, direction, maxDistance, radius);
    };
    std::optional<RayEntry> entry = Earlier(fromCap(capA), fromCap(capB));

    Point3 across = origin, acrossDirection = direction;  // both with the axis component removed
    across[axis] = 0;
    acrossDirection[axis] = 0;
    const double a = Dot(acrossDirection, acrossDirection);
    // A ray parallel to the axis can enter only through a cap.
    if (a > 0) {
        const double b = Dot(across, acrossDirection);
        const double c = Dot(across, across) - radius * radius;
        const double discriminant = b * b - a * c;
        if (discriminant >= 0) {
            const double distance = (-b - std::sqrt(discriminant)) / a;
            const double along = origin[axis] + direction[axis] * distance;
            // Beyond the segment's ends the caps form the surface, so side hits there do not
            // count. A negative distance means the origin is already within the endless cylinder
            // or past it.
            if (distance >= 0 && distance <= maxDistance && std::fabs(along) <= halfSegment) {
                entry = Earlier(entry, RayEntry{distance, Unit(At(across, acrossDirection, distance))});
            }
        }
    }
    return entry;
}

}  // namespace engine
