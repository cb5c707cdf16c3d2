// Query entry points: argument checks, a sync, then Bullet.
#include "platform/log/Log.h"
#include "platform/physics/bullet/BulletQueries.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Longer rays lose precision in Bullet's single-precision hit fractions; the world is far smaller.
constexpr float kMaxRayDistance = 1000.0f;

// Runs before the sync and before Bullet sees the values, so a bad probe costs only a log line. A
// radius of zero passes, and ColliderShape::Segment then grows it to kMinShapeLength, making the
// probe nearly a point.
bool ValidProbe(const char* query, std::initializer_list<Vector3> points, float radius) {
    const bool pointsOk = std::all_of(points.begin(), points.end(), [](const Vector3& p) { return IsFinite(p); });
    if (pointsOk && std::isfinite(radius) && radius >= 0) return true;
    Log::Info("physics: {} needs finite points and a radius of zero or more (radius {}); nothing found", query, radius);
    return false;
}

// The rotation that turns the capsule's own axis (up) onto `direction`.
Quaternion UpOnto(const Vector3& direction) {
    // `direction` must have unit length for the dot product to be the cosine. The clamp keeps a
    // rounding error from taking acos outside its range below.
    const float cosine = std::clamp(Vector3::Dot(Vector3::up(), direction), -1.0f, 1.0f);
    const Vector3 axis = Vector3::Cross(Vector3::up(), direction);
    // The cross product vanishes when the direction is parallel to up, leaving no axis to turn
    // about. The same direction needs no turn; the opposite one takes a half turn about right,
    // which is perpendicular to up.
    if (axis.sqrMagnitude() < 1e-12f)
        return cosine > 0 ? Quaternion::identity() : Quaternion::AngleAxis(180, Vector3::right());
    // For direction (1, 0, 0) the cosine is 0 and the axis is (0, 0, -1), a 90 degree turn that
    // carries up onto right.
    return Quaternion::AngleAxis(std::acos(cosine) * Mathf::Rad2Deg, axis);
}

// A query shape with its world placement. The shape's own centre is zero, so the pose position is
// the probe's centre.
struct Probe {
    ColliderShape shape;
    Pose pose;
};

// A segment of half length 0 puts both cap centres in one place, so spheres and capsules share the
// same overlap path.
Probe SphereProbe(const Vector3& center, float radius) { return {ColliderShape::Segment(radius, 0), {center, {}}}; }

Probe CapsuleProbe(const Vector3& p0, const Vector3& p1, float radius) {
    const Vector3 axis = p1 - p0;
    const float length = axis.magnitude();
    // Points that nearly coincide give no usable direction, and dividing by their distance could
    // divide by zero. Any rotation suits what is then practically a sphere.
    const Quaternion rotation = length > 1e-7f ? UpOnto(axis / length) : Quaternion::identity();
    // Points (0, 0, 0) and (0, 4, 0) with radius 1 give a half length of 2 centred at (0, 2, 0),
    // so the probe spans y from -1 to 5.
    return {ColliderShape::Segment(radius, length * 0.5f), {(p0 + p1) * 0.5f, rotation}};
}
}  // namespace

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask mask,
                           RaycastHit* hit, QueryTriggerInteraction triggers) {
    // Cleared before the checks, so each early return also leaves an empty hit.
    if (hit) *hit = {};
    const float length = direction.magnitude();
    // Only NaN is refused for maxDistance: infinity is the default in Physics::Raycast and is cut
    // to kMaxRayDistance below.
    if (!IsFinite(origin) || !IsFinite(direction) || std::isnan(maxDistance) || length < 1e-12f) {
        Log::Info("physics: Raycast needs a finite origin and a non-zero direction; nothing hit");
        return false;
    }
    // A ray of no length is a plain miss, so it is not logged.
    if (maxDistance <= 0) return false;
    SyncTransforms();
    const QueryFilter filter{mask, triggers == QueryTriggerInteraction::Collide};
    // Normalizing keeps maxDistance in world units: direction (0, 0, 5) with distance 10 reaches
    // 10 units, not 50.
    return BulletRaycast(*bullet_, origin, direction / length, std::min(maxDistance, kMaxRayDistance), filter, hit);
}

std::vector<Collider*> PhysicsWorld::OverlapAll(const ColliderShape& probe, const Pose& pose, LayerMask mask,
                                                QueryTriggerInteraction triggers) {
    std::vector<Collider*> found;
    // Transforms moved since the last sync must reach Bullet first, or the query would see old
    // positions.
    SyncTransforms();
    BulletOverlap(*bullet_, probe, pose, QueryFilter{mask, triggers == QueryTriggerInteraction::Collide},
                  [&](Collider& c) {
                      found.push_back(&c);
                      // True asks for the next overlap, so the list gathers them all; OverlapAny
                      // returns false to stop at the first.
                      return true;
                  });
    return found;
}

// Answers yes or no without building a list, which makes it the cheaper path for the Check
// queries.
bool PhysicsWorld::OverlapAny(const ColliderShape& probe, const Pose& pose, LayerMask mask,
                              QueryTriggerInteraction triggers) {
    bool any = false;
    SyncTransforms();
    BulletOverlap(*bullet_, probe, pose, QueryFilter{mask, triggers == QueryTriggerInteraction::Collide},
                  [&](Collider&) {
                      any = true;
                      return false;  // one is enough
                  });
    return any;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius, LayerMask mask,
                                                   QueryTriggerInteraction triggers) {
    // An invalid probe returns an empty list, which the caller can tell from a real miss only by
    // the log.
    if (!ValidProbe("OverlapSphere", {center}, radius)) return {};
    const Probe probe = SphereProbe(center, radius);
    return OverlapAll(probe.shape, probe.pose, mask, triggers);
}

std::vector<Collider*> PhysicsWorld::OverlapCapsule(const Vector3& point0, const Vector3& point1, float radius,
                                                    LayerMask mask, QueryTriggerInteraction triggers) {
    if (!ValidProbe("OverlapCapsule", {point0, point1}, radius)) return {};
    const Probe probe = CapsuleProbe(point0, point1, radius);
    return OverlapAll(probe.shape, probe.pose, mask, triggers);
}

bool PhysicsWorld::CheckSphere(const Vector3& center, float radius, LayerMask mask, QueryTriggerInteraction triggers) {
    if (!ValidProbe("CheckSphere", {center}, radius)) return false;
    const Probe probe = SphereProbe(center, radius);
    return OverlapAny(probe.shape, probe.pose, mask, triggers);
}

bool PhysicsWorld::CheckCapsule(const Vector3& point0, const Vector3& point1, float radius, LayerMask mask,
                                QueryTriggerInteraction triggers) {
    // Must come before CapsuleProbe, which computes length and rotation from the points without
    // checking that they are finite.
    if (!ValidProbe("CheckCapsule", {point0, point1}, radius)) return false;
    const Probe probe = CapsuleProbe(point0, point1, radius);
    return OverlapAny(probe.shape, probe.pose, mask, triggers);
}

}  // namespace engine
