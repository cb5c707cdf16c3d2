// Which Bullet object each active collider lives in: its own (static solids, all triggers) or the
// compound shape of the body it belongs to. Placement is lazy, done before the next step or query,
// so that activation cascades and teardown never walk half-built or half-freed hierarchies.
#include "platform/log/Log.h"
#include "platform/physics/bullet/BulletBody.h"
#include "platform/physics/bullet/BulletObject.h"
#include "platform/physics/bullet/BulletWorld.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSlots.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

namespace engine {

BodySlot* PhysicsWorld::OwnerOf(const Collider& collider) const {
    Rigidbody* body = collider.attachedRigidbody();
    return body ? body->slot_ : nullptr;
}

bool PhysicsWorld::PlacePending() {
    const bool changed = ownersChanged_ || placementPending_;
    if (ownersChanged_) ReevaluateOwners();
    if (placementPending_) {
        for (auto& slot : colliders_) {
            if (!slot->placed) Place(*slot);
        }
    }
    ownersChanged_ = placementPending_ = false;
    return changed;
}

void PhysicsWorld::ReevaluateOwners() {
    for (auto& slot : colliders_) {
        if (slot->placed && OwnerOf(*slot->collider) != slot->owner) Unplace(*slot);
    }
}

void PhysicsWorld::Place(ColliderSlot& slot) {
    const Collider& collider = *slot.collider;
    const Transform& transform = *collider.transform();
    const Pose pose = Pose::Of(transform);
    slot.lastScale = transform.lossyScale();
    slot.shape = collider.ShapeFor(slot.lastScale);
    slot.trigger = collider.isTrigger();
    slot.owner = OwnerOf(collider);
    if (const int layer = collider.gameObject()->layer(); !LayerMask::IsValidLayer(layer)) {
        Log::Info("physics: '{}' is on layer {}, outside 0-31; it counts as Default", collider.name(), layer);
    }
    // A bad pose is reported by the sync, which then keeps this stand-in.
    slot.lastPose = pose.IsFinite() ? pose : Pose{};
    slot.syncedStamp.reset();
    if (slot.owner && !slot.trigger) {
        slot.owner->parts.push_back(&slot);
        slot.owner->partsDirty = true;
    } else {
        slot.object = std::make_unique<BulletObject>(*bullet_, slot, slot.shape, slot.shape.PlacedAt(slot.lastPose),
                                                     slot.trigger, slot.owner != nullptr);
    }
    slot.placed = true;
}

void PhysicsWorld::Unplace(ColliderSlot& slot) {
    if (!slot.placed) return;
    slot.object.reset();
    if (slot.owner && !slot.trigger) {
        std::replace(slot.owner->parts.begin(), slot.owner->parts.end(), &slot, static_cast<ColliderSlot*>(nullptr));
        slot.owner->partsDirty = true;
    }
    slot.owner = nullptr;
    slot.placed = false;
    placementPending_ = true;
}

void PhysicsWorld::RebuildParts(BodySlot& body) {
    std::erase(body.parts, nullptr);
    std::vector<BulletBody::Part> parts;
    parts.reserve(body.parts.size());
    for (ColliderSlot* part : body.parts) {
        part->lastLocal = part->PoseWithin(body);
        parts.push_back({part->shape, part->lastLocal});
    }
    body.proxy->SetParts(parts);
    body.partsDirty = false;
}

}  // namespace engine
