#include "platform/physics/bullet/BulletObject.h"

#include "platform/physics/bullet/BulletWorld.h"
#include "platform/physics/PhysicsSlots.h"
#include "platform/physics/bullet/PhysicsUnits.h"

#include <btBulletDynamicsCommon.h>

namespace engine {

BulletObject::BulletObject(BulletWorld& world, PhysicsActor& actor, const ColliderShape& shape, const Pose& shapePose,
                           bool trigger, bool ridesOnBody)
    : world_(world), shape_(MakeBulletShape(shape)), object_(std::make_unique<btCollisionObject>()) {
    object_->setCollisionShape(shape_.get());
    object_->setWorldTransform(ToBullet(shapePose));
    object_->setUserPointer(&actor);
    int flags = ridesOnBody ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object_->setCollisionFlags(flags);
    // A static object sleeps: Bullet then skips its bounds each step and SetPose updates them. A
    // trigger riding on a body stays awake so that it meets static colliders too.
    object_->forceActivationState(ridesOnBody ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    world_.dynamics().addCollisionObject(object_.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
}

BulletObject::~BulletObject() { world_.dynamics().removeCollisionObject(object_.get()); }

void BulletObject::SetPose(const Pose& shapePose) {
    object_->setWorldTransform(ToBullet(shapePose));
    world_.dynamics().updateSingleAabb(object_.get());
}

}  // namespace engine
