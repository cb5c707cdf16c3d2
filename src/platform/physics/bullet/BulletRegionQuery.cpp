/*
 * Tells whether something that belongs to a body has bounds meeting a box; with no shape tested,
 * bounds can meet where the shapes would not.
 */
#include "platform/physics/bullet/BulletRegionQuery.h"

#include "platform/physics/PhysicsSlots.h"
#include "platform/physics/bullet/BroadphaseWalk.h"
#include "platform/physics/bullet/BulletWorld.h"
#include "platform/physics/bullet/PhysicsUnits.h"

#include <btBulletDynamicsCommon.h>

namespace engine {

bool BulletAnyBodyMeets(BulletWorld& world, const Vector3& min, const Vector3& max) {
    bool found = false;
    WalkBroadphase(world, ToBullet(min), ToBullet(max), [&](const btBroadphaseProxy& proxy) {
        const PhysicsActor* actor = ActorOf(static_cast<const btCollisionObject*>(proxy.m_clientObject));
        // Colliders without a body are passed over; the first hit ends the walk.
        found = actor && actor->body();
        return !found;
    });
    return found;
}

}  // namespace engine
