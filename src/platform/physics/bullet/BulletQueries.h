#pragma once
// Ray casts and overlap tests against Bullet's broadphase, filtered per collider.
#include "platform/physics/LayerMask.h"
#include "platform/physics/Pose.h"
#include "platform/physics/RaycastHit.h"

#include <functional>

namespace engine {

class BulletWorld;
class Collider;
struct ColliderShape;

struct QueryFilter {
    LayerMask mask;
    bool includeTriggers = true;
    bool Accepts(const Collider* collider) const;
};

// `direction` must be a unit vector.
bool BulletRaycast(BulletWorld& world, const Vector3& origin, const Vector3& direction, float maxDistance,
                   const QueryFilter& filter, RaycastHit* hit);
// Calls `found` once per collider overlapping the probe (touching counts) until it returns false.
void BulletOverlap(BulletWorld& world, const ColliderShape& probe, const Pose& shapePose, const QueryFilter& filter,
                   const std::function<bool(Collider&)>& found);

}  // namespace engine
