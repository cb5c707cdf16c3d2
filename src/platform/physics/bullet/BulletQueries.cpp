#include "platform/physics/bullet/BulletQueries.h"

#include "platform/physics/bullet/BulletShapes.h"
#include "platform/physics/bullet/BulletWorld.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/PhysicsSlots.h"
#include "platform/physics/bullet/PhysicsUnits.h"
#include "platform/scene/GameObject.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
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

struct OverlapCollector final : btCollisionWorld::ContactResultCallback {
    OverlapCollector(const btCollisionObject& p, const QueryFilter& f, const std::function<bool(Collider&)>& c)
        : probe(p), filter(f), found(c) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return !done && MayAccept(filter, proxy); }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                             const btCollisionObjectWrapper* wrap1, int, int index1) override {
        // Bullet reports near misses too; only real overlap counts.
        if (done || point.getDistance() > 0) return 0;
        const bool probeFirst = wrap0->getCollisionObject() == &probe;
        const btCollisionObject* other = probeFirst ? wrap1->getCollisionObject() : wrap0->getCollisionObject();
        Collider* collider = ActorOf(other)->ColliderAt(probeFirst ? index1 : index0);
        if (!filter.Accepts(collider) || std::find(seen.begin(), seen.end(), collider) != seen.end()) return 0;
        seen.push_back(collider);
        done = !found(*collider);
        return 0;
    }

    const btCollisionObject& probe;
    const QueryFilter& filter;
    const std::function<bool(Collider&)>& found;
    std::vector<Collider*> seen;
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
    BulletShapePtr shape = MakeBulletShape(probe);
    btCollisionObject object;
    object.setCollisionShape(shape.get());
    object.setWorldTransform(ToBullet(shapePose));
    OverlapCollector collector(object, filter, found);
    world.dynamics().contactTest(&object, collector);
}

}  // namespace engine
