#include "platform/physics/bullet/BulletRegionQuery.h"

#include "platform/physics/PhysicsSlots.h"
#include "platform/physics/bullet/BulletWorld.h"
#include "platform/physics/bullet/PhysicsUnits.h"

#include <btBulletDynamicsCommon.h>

namespace engine {

namespace {
struct BodyFinder final : btBroadphaseAabbCallback {
    bool found = false;
    bool process(const btBroadphaseProxy* proxy) override {
        const PhysicsActor* actor = ActorOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        if (actor && actor->body()) found = true;
        return !found;
    }
};
}  // namespace

bool BulletAnyBodyMeets(BulletWorld& world, const Vector3& min, const Vector3& max) {
    BodyFinder finder;
    world.dynamics().getBroadphase()->aabbTest(ToBullet(min), ToBullet(max), finder);
    return finder.found;
}

}  // namespace engine
