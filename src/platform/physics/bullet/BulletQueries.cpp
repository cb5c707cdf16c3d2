#include "platform/physics/bullet/BulletQueries.h"

#include "platform/physics/bullet/BulletShapes.h"
#include "platform/physics/bullet/BulletWorld.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/PhysicsSlots.h"
#include "platform/physics/bullet/PhysicsUnits.h"
#include "platform/physics/bullet/ShapeOverlap.h"
#include "platform/scene/GameObject.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace engine {

bool QueryFilter::Accepts(const Collider* collider) const {
    if (!collider) return false;
    if (!includeTriggers && collider->isTrigger()) return false;
    return mask.Contains(ValidLayer(collider->gameObject()->layer()));
}

namespace {
// A lone collider is judged from its object. A body is looked at closer only when one of its
// parts would pass: the narrowphase against a body (another runner, the prober's own) is the
// dearest part of a query, and its hits on parts that fail would be dropped anyway.
bool MayAccept(const QueryFilter& filter, const btBroadphaseProxy* proxy) {
    const PhysicsActor* actor = ActorOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    if (!actor) return false;
    const BodySlot* body = actor->body();
    if (body != actor) return filter.Accepts(actor->ColliderAt(-1));
    return std::ranges::any_of(body->parts, [&](const ColliderSlot* part) { return part && filter.Accepts(part->collider); });
}

struct NearestRay final : btCollisionWorld::ClosestRayResultCallback {
    NearestRay(const btVector3& from, const btVector3& to, const QueryFilter& f)
        : ClosestRayResultCallback(from, to), filter(f) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return MayAccept(filter, proxy); }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const int part = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        Collider* collider = ActorOf(result.m_collisionObject)->ColliderAt(part);
        if (!filter.Accepts(collider)) return m_closestHitFraction;  // look on
        hitCollider = collider;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }

    const QueryFilter& filter;
    Collider* hitCollider = nullptr;
};

// Every object whose bounds meet the probe's, each tested for real overlap part by part.
struct OverlapCollector final : btBroadphaseAabbCallback {
    OverlapCollector(const btCollisionObject& p, const QueryFilter& f, const std::function<bool(Collider&)>& c)
        : probe(p), filter(f), found(c) {}

    bool process(const btBroadphaseProxy* proxy) override {
        if (done || !MayAccept(filter, proxy)) return !done;
        const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        parts.clear();
        AppendOverlappingParts(probe, *other, parts);
        for (const auto& [probePart, otherPart] : parts) {
            Collider* collider = ActorOf(other)->ColliderAt(otherPart);
            if (!filter.Accepts(collider) || std::find(seen.begin(), seen.end(), collider) != seen.end()) continue;
            seen.push_back(collider);
            if (!found(*collider)) {
                done = true;  // the broadphase walks on regardless
                return false;
            }
        }
        return true;
    }

    const btCollisionObject& probe;
    const QueryFilter& filter;
    const std::function<bool(Collider&)>& found;
    std::vector<Collider*> seen;
    std::vector<PartPair> parts;  // scratch
    bool done = false;
};
}  // namespace

bool BulletRaycast(BulletWorld& world, const Vector3& origin, const Vector3& direction, float maxDistance,
                   const QueryFilter& filter, RaycastHit* hit) {
    const btVector3 from = ToBullet(origin);
    const btVector3 to = ToBullet(origin + direction * maxDistance);
    NearestRay ray(from, to, filter);
    world.dynamics().rayTest(from, to, ray);
    if (!ray.hasHit() || !ray.hitCollider) return false;
    if (hit) {
        hit->collider = ray.hitCollider;
        hit->point = FromBullet(ray.m_hitPointWorld);
        hit->normal = FromBulletDirection(ray.m_hitNormalWorld.normalized());
        hit->distance = static_cast<float>(ray.m_closestHitFraction) * maxDistance;
    }
    return true;
}

void BulletOverlap(BulletWorld& world, const ColliderShape& probe, const Pose& shapePose, const QueryFilter& filter,
                   const std::function<bool(Collider&)>& found) {
    // Probes come by the dozen per step: the usual one, a capsule along its own up, is built in place.
    std::optional<btCapsuleShape> capsule;
    BulletShapePtr other;
    btCollisionShape* shape = nullptr;
    if (probe.kind == ColliderShape::Kind::Capsule && probe.axis == Axis::Y) {
        shape = &capsule.emplace(probe.radius * kLengthScale, 2 * probe.halfSegment * kLengthScale);
    } else {
        other = MakeBulletShape(probe);
        shape = other.get();
    }
    btCollisionObject object;
    object.setCollisionShape(shape);
    object.setWorldTransform(ToBullet(shapePose));
    btVector3 min, max;
    shape->getAabb(object.getWorldTransform(), min, max);
    OverlapCollector collector(object, filter, found);
    world.dynamics().getBroadphase()->aabbTest(min, max, collector);
}

}  // namespace engine
