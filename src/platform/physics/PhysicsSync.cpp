// Transforms into Bullet before a step or query, and dynamic bodies' poses back out after a step.
#include "platform/log/Log.h"
#include "platform/physics/bullet/BulletBody.h"
#include "platform/physics/bullet/BulletObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSlots.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

namespace engine {

namespace {
// A non-finite pose never reaches Bullet; the object keeps its last good one.
bool Usable(const Pose& pose, bool& logged, const GameObject& object) {
    if (pose.IsFinite()) {
        logged = false;
        return true;
    }
    if (!logged) Log::Info("physics: '{}' has a non-finite pose; its physics keeps the last good one", object.name());
    logged = true;
    return false;
}
}  // namespace

void PhysicsWorld::SyncTransforms() {
    const bool placementChanged = PlacePending();
    // Queries come in runs between moves; when no transform anywhere moved, nothing is out of step.
    const std::uint64_t latest = Transform::latestWorldStamp();
    if (!placementChanged && syncedWorldStamp_ == latest) return;
    syncedWorldStamp_ = latest;
    // Most of the world stands still between two syncs: an unchanged stamp is skipped here, in
    // line, rather than in a call per collider.
    for (auto& body : bodies_) {
        if (body->syncedStamp != body->transform->worldStamp()) SyncBody(*body);
    }
    for (auto& slot : colliders_) {
        if (slot->syncedStamp != slot->transform->worldStamp()) SyncCollider(*slot);
    }
    for (auto& body : bodies_) {
        if (body->partsDirty) RebuildParts(*body);
    }
}

// Kinematic bodies follow their transform; a dynamic one is teleported and keeps its velocity.
void PhysicsWorld::SyncBody(BodySlot& body) {
    const Transform& transform = *body.transform;
    const std::uint64_t stamp = transform.worldStamp();
    if (body.syncedStamp == stamp) return;
    body.syncedStamp = stamp;
    const Pose pose = Pose::Of(transform);
    if (pose == body.lastPose || !Usable(pose, body.badPoseLogged, *body.rigidbody->gameObject())) return;
    body.proxy->Teleport(pose);
    body.lastPose = pose;
}

// A collider's stamp also changes when its body's transform moves (an ancestor or itself), so an
// unchanged stamp leaves its pose within the body unchanged too.
void PhysicsWorld::SyncCollider(ColliderSlot& slot) {
    if (!slot.placed) return;
    const Transform& transform = *slot.transform;
    const std::uint64_t stamp = transform.worldStamp();
    if (slot.syncedStamp == stamp) return;
    if (transform.lossyScale() != slot.lastScale) {
        Unplace(slot);
        Place(slot);
        return;
    }
    slot.syncedStamp = stamp;
    if (slot.object) {
        const Pose pose = Pose::Of(transform);
        if (pose == slot.lastPose || !Usable(pose, slot.badPoseLogged, *slot.collider->gameObject())) return;
        slot.object->SetPose(slot.shape.PlacedAt(pose));
        slot.lastPose = pose;
    } else if (!slot.onBodyObject() && slot.PoseWithin(*slot.owner) != slot.lastLocal) {
        slot.owner->partsDirty = true;
    }
}

void PhysicsWorld::WriteBack(BodySlot& body) {
    if (!body.isDynamic()) return;
    Rigidbody& rigidbody = *body.rigidbody;
    const Pose pose = body.proxy->pose();
    if (!pose.IsFinite()) {
        Log::Info("physics: '{}' left the finite world; stopped at its last pose", rigidbody.name());
        body.proxy->Teleport(body.lastPose);
        body.proxy->SetVelocity(Vector3::zero());
        return;
    }
    Transform& transform = *rigidbody.transform();
    transform.SetPosition(pose.position);
    // Round trips through Bullet's matrices would make a frozen rotation drift.
    if (!HasAll(rigidbody.constraints(), RigidbodyConstraints::FreezeRotation)) transform.SetRotation(pose.rotation);
    body.lastPose = Pose::Of(transform);
    body.syncedStamp = transform.worldStamp();
}

}  // namespace engine
