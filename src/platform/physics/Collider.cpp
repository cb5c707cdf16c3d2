/*
 * Keeps a collider's settings and its registration with a physics world in step. Enabling attaches
 * it to the physics of the current world; disabling or destroying it detaches it through physics_,
 * which is null while it is in none. Setters store the new value first and then call ShapeChanged,
 * because the reshape works from the stored settings.
 */
#include "platform/physics/Collider.h"

#include "platform/log/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/World.h"

#include <cmath>

namespace engine {

Collider::~Collider() {
    if (physics_) physics_->Detach(*this);
}

void Collider::OnEnable() { PhysicsWorld::Of(World::Current()).Attach(*this); }

void Collider::OnDisable() {
    if (physics_) physics_->Detach(*this);
}

void Collider::SetTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

void Collider::SetCenter(const Vector3& center) {
    if (!IsFinite(center)) {
        Log::Info("physics: collider centre on '{}' is not finite; keeping the old one", name());
        return;
    }
    center_ = center;
    ShapeChanged();
}

ColliderShape Collider::ScaledShape() const { return ShapeFor(transform()->lossyScale()); }

Bounds Collider::bounds() const { return ScaledShape().WorldBounds(Pose::Of(*transform())); }

Rigidbody* Collider::attachedRigidbody() const {
    // The walk starts at the collider's own object, so a body there wins over one on an ancestor.
    // A disabled or inactive body is passed over and the search goes on upwards.
    for (Transform* t = transform(); t; t = t->parent()) {
        if (auto* body = t->gameObject()->GetComponent<Rigidbody>(); body && body->isActiveAndEnabled()) return body;
    }
    return nullptr;
}

void Collider::ShapeChanged() {
    if (physics_) physics_->Reshape(*this);
}

float Collider::CheckedLength(float value, float previous, const char* what) const {
    // This test must come first: NaN is neither below nor equal to zero, so it would pass the
    // later checks unchanged.
    if (!std::isfinite(value)) {
        Log::Info("physics: collider {} on '{}' is not finite; keeping {}", what, name(), previous);
        return previous;
    }
    if (value < 0) {
        Log::Info("physics: collider {} on '{}' is negative ({}); using {}", what, name(), value, -value);
        return -value;
    }
    if (value == 0) {
        Log::Info("physics: collider {} on '{}' is zero; using {}", what, name(), kMinShapeLength);
        return kMinShapeLength;
    }
    return value;
}

}  // namespace engine
