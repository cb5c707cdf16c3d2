/*
 * Runs the fixed physics step and keeps the register of active colliders and bodies. The vectors
 * own the slots, while each component holds plain pointers to its slot and to this world, so
 * attaching and detaching must set and clear both sides together. A new body gets its Bullet
 * object at once; a new collider is only marked as pending and gets its place in a later transform
 * sync.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/log/Log.h"
#include "platform/physics/bullet/BulletBody.h"
#include "platform/physics/bullet/BulletObject.h"
#include "platform/physics/bullet/BulletWorld.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSlots.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/TriggerTracker.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"

#include <algorithm>

namespace engine {

namespace {
template <typename Slot>
void EraseSlot(std::vector<std::unique_ptr<Slot>>& slots, const Slot* slot) {
    std::erase_if(slots, [slot](const std::unique_ptr<Slot>& s) { return s.get() == slot; });
}
}  // namespace

PhysicsWorld* PhysicsWorld::Current() {
    World* world = World::CurrentOrNull();
    if (!world) {
        Log::Write("physics: no world exists; physics call ignored");
        return nullptr;
    }
    return &Of(*world);
}

PhysicsWorld::PhysicsWorld(World& world)
    : world_(world), bullet_(std::make_unique<BulletWorld>(rules_)), triggers_(std::make_unique<TriggerTracker>()) {
    bullet_->SetGravity(gravity_);
    // The step length is read each time the hook runs, not once here.
    world.AddPhaseHook(FramePhase::Physics, [this] { Step(Time::fixedDeltaTime); });
}

PhysicsWorld::~PhysicsWorld() {
    // Normally empty by now: the world's objects go first. Any left must not point back here.
    for (auto& slot : colliders_) {
        slot->collider->physics_ = nullptr;
        slot->collider->slot_ = nullptr;
    }
    // With physics_ null, a body that outlives this world skips Detach in its OnDisable and
    // destructor.
    for (auto& slot : bodies_) {
        slot->rigidbody->physics_ = nullptr;
        slot->rigidbody->slot_ = nullptr;
    }
}

void PhysicsWorld::SetGravity(const Vector3& gravity) {
    // Rejecting the value before either assignment keeps gravity_ and Bullet's copy equal.
    if (!IsFinite(gravity)) {
        Log::Write("physics: gravity must be finite; unchanged");
        return;
    }
    gravity_ = gravity;
    bullet_->SetGravity(gravity);
}

void PhysicsWorld::Step(float seconds) {
    SyncTransforms();
    bullet_->Step(seconds);
    // Poses go back before the callbacks run, so trigger handlers see transforms as they are after
    // the step.
    for (auto& body : bodies_) WriteBack(*body);
    // Touches are gathered first and dispatched afterwards, so no callback runs during the walk
    // over Bullet's contacts.
    CollectTriggerTouches();
    triggers_->Dispatch();
}

void PhysicsWorld::CollectTriggerTouches() {
    auto bodyOf = [](const PhysicsActor& actor) { return actor.body() ? actor.body()->rigidbody : nullptr; };
    bullet_->ForEachTriggerTouch([&](PhysicsActor& a, int partA, PhysicsActor& b, int partB) {
        Collider* colliderA = a.ColliderAt(partA);
        Collider* colliderB = b.ColliderAt(partB);
        // ColliderAt gives null for a part that has left its body since the last rebuild; such a
        // touch is dropped.
        if (colliderA && colliderB) triggers_->Touch(*colliderA, bodyOf(a), *colliderB, bodyOf(b));
    });
}

// ---- component lifecycle ----------------------------------------------------------------------

void PhysicsWorld::Attach(Collider& collider) {
    if (collider.slot_) return;
    auto slot = std::make_unique<ColliderSlot>(collider);
    // This pointer survives growth of colliders_, because the vector moves the unique_ptrs and not
    // the slots.
    collider.slot_ = slot.get();
    collider.physics_ = this;
    colliders_.push_back(std::move(slot));
    placementPending_ = true;
}

void PhysicsWorld::Detach(Collider& collider) {
    ColliderSlot* slot = collider.slot_;
    if (!slot) return;
    // Must come before EraseSlot, which destroys the slot and the Bullet object it may own.
    Unplace(*slot);
    EraseSlot(colliders_, slot);
    collider.slot_ = nullptr;
    collider.physics_ = nullptr;
}

void PhysicsWorld::Reshape(Collider& collider) {
    if (collider.slot_) Unplace(*collider.slot_);
}

void PhysicsWorld::Attach(Rigidbody& body) {
    if (body.slot_) return;
    auto slot = std::make_unique<BodySlot>(body);
    const Pose pose = Pose::Of(*body.transform());
    // A non-finite starting pose is replaced by the default Pose, so it does not reach Bullet.
    slot->proxy =
        std::make_unique<BulletBody>(*bullet_, *slot, body, pose.IsFinite() ? pose : Pose{}, body.restingVelocity_);
    slot->lastPose = pose;
    body.slot_ = slot.get();
    body.physics_ = this;
    bodies_.push_back(std::move(slot));
    ownersChanged_ = true;  // colliders placed as static may belong to it now
}

void PhysicsWorld::Detach(Rigidbody& body) {
    BodySlot* slot = body.slot_;
    if (!slot) return;
    // Read while the proxy still exists; the next Attach passes it to the new proxy.
    body.restingVelocity_ = slot->proxy->velocity();
    // Walks a copy, so changes Unplace makes to the part list cannot disturb the loop.
    for (ColliderSlot* part : std::vector<ColliderSlot*>(slot->parts)) {
        if (part) Unplace(*part);
    }
    // Triggers are not in parts, so they are found by owner, and before EraseSlot leaves that
    // pointer dangling.
    for (auto& collider : colliders_) {
        if (collider->owner == slot) Unplace(*collider);  // triggers riding on it
    }
    EraseSlot(bodies_, slot);
    body.slot_ = nullptr;
    body.physics_ = nullptr;
}

}  // namespace engine
