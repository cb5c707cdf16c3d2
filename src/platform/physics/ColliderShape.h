#pragma once
// A collider's geometry in world units, with its object's scale applied: what the physics world
// builds its shapes from and what world bounds are computed from.
#include "platform/physics/Bounds.h"
#include "platform/physics/Pose.h"

namespace engine {

enum class Axis { X = 0, Y = 1, Z = 2 };

struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule };

    Kind kind = Kind::Sphere;
    Vector3 center;         // offset from the object's origin, in the object's rotated frame
    Vector3 halfExtents;    // box
    float radius = 0;       // sphere and capsule
    float halfSegment = 0;  // capsule: half the distance between the centres of its end caps
    Axis axis = Axis::Y;    // capsule

    static ColliderShape Box(const Vector3& center, const Vector3& size, const Vector3& scale);
    static ColliderShape Sphere(const Vector3& center, float radius, const Vector3& scale);
    static ColliderShape Capsule(const Vector3& center, float radius, float height, Axis axis, const Vector3& scale);
    // A capsule between two world points (equal points make a sphere).
    static ColliderShape Segment(float radius, float halfLength);

    // Where the shape's own frame sits when its object is at `objectPose`.
    Pose PlacedAt(const Pose& objectPose) const { return objectPose * Pose{center, Quaternion::identity()}; }
    Bounds WorldBounds(const Pose& objectPose) const;
};

// The smallest length a shape dimension may have; degenerate shapes are grown to it.
inline constexpr float kMinShapeLength = 1e-5f;

}  // namespace engine
