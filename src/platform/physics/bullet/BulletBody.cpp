/*
 * Keeps one Bullet rigid body in step with a Rigidbody's settings, solid parts and pose. Settings
 * pass through Enter, which sets mass, gravity, damping and frozen axes around the body's entry
 * into the world; Apply takes it out and brings it back the same way. Parts go into the compound,
 * which supplies the inertia, while ChooseShape decides what Bullet collides with. When that is a
 * lone part, Bullet's transform is the part's, so poses are converted through offset_.
 */
#include "platform/physics/bullet/BulletBody.h"

#include "platform/physics/bullet/BulletWorld.h"
#include "platform/physics/PhysicsSlots.h"
#include "platform/physics/bullet/PhysicsUnits.h"
#include "platform/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {
// Bullet damps by (1 - d)^dt per step; this d makes it e^(-rate·dt), a rate per second.
btScalar DampingFor(float ratePerSecond) { return btScalar(1) - std::exp(-ratePerSecond); }

// Bullet scales motion by these, so 0 locks an axis and 1 leaves it free: with only y frozen the
// result is (1, 0, 1).
btVector3 Factors(RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y, RigidbodyConstraints z) {
    return btVector3(HasAll(c, x) ? 0 : 1, HasAll(c, y) ? 0 : 1, HasAll(c, z) ? 0 : 1);
}

// Half sizes: a box of half extents (0.5, 0.1, 2) gives 0.1, a sphere or capsule its radius.
float SmallestSize(const ColliderShape& s) {
    if (s.kind != ColliderShape::Kind::Box) return s.radius;
    return std::min({s.halfExtents.x, s.halfExtents.y, s.halfExtents.z});
}
}  // namespace

BulletBody::BulletBody(BulletWorld& world, PhysicsActor& actor, const Rigidbody& settings, const Pose& pose,
                       const Vector3& velocity)
    : world_(world), compound_(std::make_unique<btCompoundShape>()) {
    btRigidBody::btRigidBodyConstructionInfo info(settings.mass(), nullptr, compound_.get());
    body_ = std::make_unique<btRigidBody>(info);
    // Pose and user pointer come before Enter, since joining the world computes bounds and asks
    // the pair filter, which refuses objects without an actor.
    body_->setCenterOfMassTransform(ToBullet(pose));
    body_->setUserPointer(&actor);
    // Game code moves bodies through their transforms, which Bullet cannot see: never sleep.
    body_->forceActivationState(DISABLE_DEACTIVATION);
    Enter(settings);
    SetVelocity(velocity);
}

BulletBody::~BulletBody() { Leave(); }

void BulletBody::Enter(const Rigidbody& settings) {
    kinematic_ = settings.isKinematic();
    mass_ = settings.mass();
    // Before addRigidBody, which reads the static and kinematic flags to file the body and decide
    // on gravity.
    UpdateMass();
    body_->setFlags(settings.useGravity() ? 0 : BT_DISABLE_WORLD_GRAVITY);
    body_->setDamping(DampingFor(settings.drag()), DampingFor(settings.angularDrag()));
    const RigidbodyConstraints c = settings.constraints();
    body_->setLinearFactor(Factors(c, RigidbodyConstraints::FreezePositionX, RigidbodyConstraints::FreezePositionY,
                                   RigidbodyConstraints::FreezePositionZ));
    body_->setAngularFactor(Factors(c, RigidbodyConstraints::FreezeRotationX, RigidbodyConstraints::FreezeRotationY,
                                    RigidbodyConstraints::FreezeRotationZ));
    world_.dynamics().addRigidBody(body_.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    if (!settings.useGravity()) body_->setGravity(btVector3(0, 0, 0));  // the world only sets it for gravity users
    inWorld_ = true;
}

void BulletBody::Leave() {
    if (!inWorld_) return;
    world_.dynamics().removeRigidBody(body_.get());
    inWorld_ = false;
}

void BulletBody::UpdateMass() {
    if (kinematic_) {
        body_->setMassProps(0, btVector3(0, 0, 0));
    } else {
        btVector3 inertia = btVector3(1, 1, 1) * mass_;  // a body without solid parts still needs some
        // The compound is measured even when its one part is the collision shape, so switching
        // shapes leaves the inertia alone.
        if (compound_->getNumChildShapes() > 0) compound_->calculateLocalInertia(mass_, inertia);
        body_->setMassProps(mass_, inertia);
    }
    body_->updateInertiaTensor();
    // A zero mass marks a body static; a kinematic body must stay kinematic.
    int flags =
        body_->getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (kinematic_) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body_->setCollisionFlags(flags);
}

void BulletBody::Apply(const Rigidbody& settings) {
    const btVector3 linear = body_->getLinearVelocity();
    const btVector3 angular = body_->getAngularVelocity();
    const bool wasKinematic = kinematic_;
    Leave();
    Enter(settings);
    // After Enter, because the choice depends on the angular factor it has just set.
    ChooseShape();
    // A switch to or from kinematic starts at rest. Otherwise motion carries over except along
    // frozen axes: (3, 2, 0) becomes (3, 0, 0) once y is frozen.
    const bool keepMotion = kinematic_ == wasKinematic;
    body_->setLinearVelocity(keepMotion ? linear * body_->getLinearFactor() : btVector3(0, 0, 0));
    body_->setAngularVelocity(keepMotion ? angular * body_->getAngularFactor() : btVector3(0, 0, 0));
}

void BulletBody::SetParts(const std::vector<Part>& parts) {
    // The compound holds raw pointers, so its children go before partShapes_ frees them. New ones
    // follow the order of `parts`, so a child's index is also its part's index, by which queries
    // look up the collider.
    for (int i = compound_->getNumChildShapes() - 1; i >= 0; --i) compound_->removeChildShapeByIndex(i);
    partShapes_.clear();
    parts_ = parts;
    float smallest = std::numeric_limits<float>::infinity();
    for (const Part& part : parts) {
        partShapes_.push_back(MakeBulletShape(part.shape));
        compound_->addChildShape(ToBullet(part.local), partShapes_.back().get());
        smallest = std::min(smallest, SmallestSize(part.shape));
    }
    UpdateMass();
    UpdateContinuousCollision(smallest);
    ChooseShape();
    if (inWorld_) world_.dynamics().updateSingleAabb(body_.get());
}

bool BulletBody::rotationFrozen() const { return body_->getAngularFactor().isZero(); }

void BulletBody::ChooseShape() {
    // Bullet turns a body about its transform's origin. With the part as shape that origin is the
    // part's, so an offset part qualifies only while rotation is frozen.
    const bool direct =
        parts_.size() == 1 && (parts_.front().local == Pose{} || rotationFrozen()) && partShapes_.front()->isConvex();
    btCollisionShape* shape = direct ? partShapes_.front().get() : compound_.get();
    const Pose offset = direct ? parts_.front().local : Pose{};
    if (shape == body_->getCollisionShape() && offset == offset_) return;
    // Read with the old offset_, before it is replaced.
    const Pose bodyPose = pose();
    // Pairs and their cached algorithms belong to the old shape: the body leaves and comes back.
    if (inWorld_) world_.dynamics().removeRigidBody(body_.get());
    body_->setCollisionShape(shape);
    offset_ = offset;
    body_->setCenterOfMassTransform(ToBullet(bodyPose * offset_));
    if (inWorld_) {
        world_.dynamics().addRigidBody(body_.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    }
}

// A body that moves more than its thinnest part per step is swept, so it cannot tunnel.
void BulletBody::UpdateContinuousCollision(float smallestSize) {
    if (!std::isfinite(smallestSize)) {
        body_->setCcdMotionThreshold(0);
        return;
    }
    body_->setCcdMotionThreshold(smallestSize * kLengthScale);
    body_->setCcdSweptSphereRadius(smallestSize * kLengthScale * btScalar(0.8));
}

// Undoes the offset: an unrotated body at (5, 0, 0) with its lone part at (0, 1, 0) is held by
// Bullet at (5, 1, 0), and this returns (5, 0, 0).
Pose BulletBody::pose() const { return FromBullet(body_->getWorldTransform()) * offset_.Inverse(); }

void BulletBody::Teleport(const Pose& pose) {
    const btTransform t = ToBullet(pose * offset_);
    if (kinematic_) {
        // The interpolation pose stays behind, so Bullet gives the move a velocity for contacts.
        body_->setWorldTransform(t);
    } else {
        body_->setCenterOfMassTransform(t);
    }
    if (inWorld_) world_.dynamics().updateSingleAabb(body_.get());
}

Vector3 BulletBody::velocity() const { return kinematic_ ? Vector3::zero() : FromBullet(body_->getLinearVelocity()); }

void BulletBody::SetVelocity(const Vector3& velocity) {
    if (kinematic_) return;
    // Bullet applies the factor to forces and impulses but moves the body by its raw velocity, so
    // frozen axes are cleared here.
    body_->setLinearVelocity(ToBullet(velocity) * body_->getLinearFactor());
}

void BulletBody::AddForce(const Vector3& force) { body_->applyCentralForce(ToBullet(force)); }

// Unlike a force, this changes the velocity at once, by impulse over mass: 10 on a mass of 2 adds
// 5.
void BulletBody::AddImpulse(const Vector3& impulse) { body_->applyCentralImpulse(ToBullet(impulse)); }

}  // namespace engine
