// Region questions answered from the broadphase alone, with no shape tests.
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Pose.h"
#include "platform/physics/bullet/BulletRegionQuery.h"

#include <algorithm>

namespace engine {

namespace {
// Widens the box a little: a body whose bounds merely touch it counts as meeting it.
constexpr float kSlack = 0.01f;
}  // namespace

bool PhysicsWorld::AnyBodyMayMeet(const Vector3& a, const Vector3& b) {
    if (!IsFinite(a) || !IsFinite(b)) return true;
    SyncTransforms();
    const Vector3 slack{kSlack, kSlack, kSlack};
    const Vector3 min = Vector3{std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)} - slack;
    const Vector3 max = Vector3{std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)} + slack;
    return BulletAnyBodyMeets(*bullet_, min, max);
}

}  // namespace engine
