/*
 * Turns collider settings and an object's scale into shapes in world units, and a shape and a pose
 * into axis-aligned bounds. Each factory fills the fields its kind uses and leaves the rest at
 * their defaults. Scale is applied here once, so WorldBounds needs only the position and rotation
 * of the pose. Lengths take the absolute scale, while centres keep its sign so that a mirrored
 * object mirrors the offset.
 */
#include "platform/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
Vector3 Abs(const Vector3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
float Component(const Vector3& v, Axis axis) { return axis == Axis::X ? v.x : axis == Axis::Y ? v.y : v.z; }
Vector3 Unit(Axis axis) {
    return axis == Axis::X ? Vector3::right() : axis == Axis::Y ? Vector3::up() : Vector3::forward();
}
float AtLeastMin(float length) { return std::max(length, kMinShapeLength); }
}  // namespace

ColliderShape ColliderShape::Box(const Vector3& center, const Vector3& size, const Vector3& scale) {
    ColliderShape s;
    s.kind = Kind::Box;
    s.center = Vector3::Scale(center, scale);
    // A size of 2 under a scale of -3 gives |-6| * 0.5 = 3.
    const Vector3 half = Abs(Vector3::Scale(size, scale)) * 0.5f;
    s.halfExtents = {AtLeastMin(half.x), AtLeastMin(half.y), AtLeastMin(half.z)};
    return s;
}

ColliderShape ColliderShape::Sphere(const Vector3& center, float radius, const Vector3& scale) {
    ColliderShape s;
    s.kind = Kind::Sphere;
    s.center = Vector3::Scale(center, scale);
    const Vector3 a = Abs(scale);
    // The largest axis scale wins, so the shape stays a sphere under uneven scale: radius 0.5 with
    // scale (1, 2, -3) gives 1.5.
    s.radius = AtLeastMin(std::fabs(radius) * std::max({a.x, a.y, a.z}));
    return s;
}

// Like the major engines: the radius grows with the larger of the two cross-axis scales, the
// height with the axis scale, and a capsule shorter than its diameter is a sphere.
ColliderShape ColliderShape::Capsule(const Vector3& center, float radius, float height, Axis axis,
                                     const Vector3& scale) {
    ColliderShape s;
    s.kind = Kind::Capsule;
    s.axis = axis;
    s.center = Vector3::Scale(center, scale);
    const Vector3 a = Abs(scale);
    const float crossScale = axis == Axis::X   ? std::max(a.y, a.z)
                             : axis == Axis::Y ? std::max(a.x, a.z)
                                               : std::max(a.x, a.y);
    s.radius = AtLeastMin(std::fabs(radius) * crossScale);
    // Subtracts the radius already scaled above, since each cap covers that much of the half
    // height. Height 2 and radius 0.5 at unit scale leave 1 - 0.5 = 0.5; at height 0.5 the
    // difference is negative and becomes 0, a sphere.
    s.halfSegment = std::max(0.0f, std::fabs(height) * Component(a, axis) * 0.5f - s.radius);
    return s;
}

// Takes lengths already in world units. The centre stays zero, so the caller places the shape
// entirely through the pose.
ColliderShape ColliderShape::Segment(float radius, float halfLength) {
    ColliderShape s;
    s.kind = Kind::Capsule;
    s.axis = Axis::Y;
    s.radius = AtLeastMin(radius);
    s.halfSegment = std::max(0.0f, halfLength);
    return s;
}

Bounds ColliderShape::WorldBounds(const Pose& objectPose) const {
    const Pose placed = PlacedAt(objectPose);
    const Quaternion& r = placed.rotation;
    switch (kind) {
        case Kind::Box: {
            // The world half size is the sum of the absolute rotated half edges. Half extents (2,
            // 1, 1) turned 90 degrees about up become (1, 1, 2).
            const Vector3 ex = Abs(r * Vector3{halfExtents.x, 0, 0});
            const Vector3 ey = Abs(r * Vector3{0, halfExtents.y, 0});
            const Vector3 ez = Abs(r * Vector3{0, 0, halfExtents.z});
            return {placed.position, ex + ey + ez};
        }
        case Kind::Sphere:
            return {placed.position, {radius, radius, radius}};
        case Kind::Capsule: {
            // The bounds reach to the cap centres plus the radius on every axis; an upright
            // capsule with halfSegment 0.5 and radius 0.5 gets extents (0.5, 1, 0.5).
            const Vector3 reach = Abs(r * Unit(axis)) * halfSegment;
            return {placed.position, reach + Vector3{radius, radius, radius}};
        }
    }
    return {placed.position, {}};
}

}  // namespace engine
