/*
 * Answers which collider, layer and body-relative pose belong to a physics actor. The slots ask
 * their component on each call, so a changed layer or kinematic flag shows at once, while shape
 * poses use the shape as last placed.
 */
#include "platform/physics/PhysicsSlots.h"

#include "platform/physics/bullet/BulletBody.h"
#include "platform/physics/bullet/BulletObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace engine {

int ValidLayer(int layer) { return LayerMask::IsValidLayer(layer) ? layer : 0; }

ColliderSlot::ColliderSlot(Collider& c) : collider(&c), transform(c.transform()) {}
ColliderSlot::~ColliderSlot() = default;
int ColliderSlot::layer() const { return ValidLayer(collider->gameObject()->layer()); }

bool ColliderSlot::onBodyObject() const { return owner && transform == owner->transform; }

// With the body at x = 10 and the collider at x = 12, both unrotated, the collider's offset within
// the body is x = 2.
Pose ColliderSlot::PoseWithin(const BodySlot& body) const {
    const Transform& own = *transform;
    const Transform& bodyTransform = *body.transform;
    // Skipping the inverse keeps rounding out, so this pose does not vary as the body moves.
    if (&own == &bodyTransform) return shape.PlacedAt(Pose{});
    return Pose::Of(bodyTransform).Inverse() * shape.PlacedAt(Pose::Of(own));
}

BodySlot::BodySlot(Rigidbody& r) : rigidbody(&r), transform(r.transform()) {}
BodySlot::~BodySlot() = default;

Collider* BodySlot::ColliderAt(int part) const {
    if (part < 0 && parts.size() == 1) part = 0;  // a one-part body's shape is that part
    // With three parts, -1 fits no single part and gives null, as does an index of 3.
    if (part < 0 || part >= static_cast<int>(parts.size())) return nullptr;
    ColliderSlot* slot = parts[static_cast<size_t>(part)];
    return slot ? slot->collider : nullptr;
}

bool BodySlot::isDynamic() const { return !rigidbody->isKinematic(); }
int BodySlot::layer() const { return ValidLayer(rigidbody->gameObject()->layer()); }

}  // namespace engine
