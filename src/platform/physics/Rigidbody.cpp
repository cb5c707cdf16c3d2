/*
 * Holds a body's settings and passes them to its Bullet proxy while it is attached to a physics
 * world. Enabling attaches it and disabling or destroying it detaches it, and slot_ tells the two
 * states apart. Setters store the value first and then reapply all settings through the proxy;
 * without a slot the stored values wait for the next Attach. Velocity lives in the proxy while
 * attached and in restingVelocity_ otherwise.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/log/Log.h"
#include "platform/physics/bullet/BulletBody.h"
#include "platform/physics/PhysicsSlots.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Pose.h"
#include "platform/scene/World.h"

#include <cmath>

namespace engine {

// The world and slot pointers stay null, so the clone must be attached on its own and never shares
// the source's slot.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Cloneable(other),
      mass_(other.mass_),
      drag_(other.drag_),
      angularDrag_(other.angularDrag_),
      isKinematic_(other.isKinematic_),
      useGravity_(other.useGravity_),
      constraints_(other.constraints_) {}

Rigidbody::~Rigidbody() {
    if (physics_) physics_->Detach(*this);
}

void Rigidbody::OnEnable() { PhysicsWorld::Of(World::Current()).Attach(*this); }

void Rigidbody::OnDisable() {
    if (physics_) physics_->Detach(*this);
}

Vector3 Rigidbody::velocity() const {
    if (isKinematic_) return Vector3::zero();
    return slot_ ? slot_->proxy->velocity() : restingVelocity_;
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    if (!IsFinite(velocity)) {
        Log::Info("physics: velocity for '{}' is not finite; ignored", name());
        return;
    }
    if (isKinematic_) return;
    if (slot_) {
        slot_->proxy->SetVelocity(velocity);
    } else {
        // Attach gives this to the new proxy, so a velocity set while inactive is not lost.
        restingVelocity_ = velocity;
    }
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (!IsFinite(force)) {
        Log::Info("physics: force on '{}' is not finite; ignored", name());
        return;
    }
    // Unlike a velocity, a force on an inactive body is dropped, not kept for later.
    if (isKinematic_ || !slot_) return;
    BulletBody& body = *slot_->proxy;
    switch (mode) {
        case ForceMode::Force:
            body.AddForce(force);
            break;
        case ForceMode::Acceleration:
            // Multiplying by mass cancels Bullet's division: mass 2 and acceleration 3 give force
            // 6, and 6 / 2 is 3 again.
            body.AddForce(force * mass_);
            break;
        case ForceMode::Impulse:
            body.AddImpulse(force);
            break;
        case ForceMode::VelocityChange:
            // For mass 4, a change of 5 becomes an impulse of 20, and 20 / 4 gives 5.
            body.AddImpulse(force * mass_);
            break;
    }
}

void Rigidbody::SetKinematic(bool kinematic) {
    // Without this return, setting the same value again would wipe the stored velocity of an
    // inactive body.
    if (kinematic == isKinematic_) return;
    isKinematic_ = kinematic;
    restingVelocity_ = Vector3::zero();
    SettingsChanged();
}

void Rigidbody::SetUseGravity(bool useGravity) {
    if (useGravity == useGravity_) return;
    useGravity_ = useGravity;
    SettingsChanged();
}

void Rigidbody::SetMass(float mass) {
    // NaN fails every comparison, so mass <= 0 alone would let it through.
    if (!std::isfinite(mass) || mass <= 0) {
        Log::Info("physics: mass {} for '{}' must be positive; keeping {}", mass, name(), mass_);
        return;
    }
    mass_ = mass;
    SettingsChanged();
}

void Rigidbody::SetDrag(float drag) {
    drag_ = CheckedRate(drag, drag_, "drag");
    SettingsChanged();
}

void Rigidbody::SetAngularDrag(float angularDrag) {
    angularDrag_ = CheckedRate(angularDrag, angularDrag_, "angular drag");
    SettingsChanged();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    SettingsChanged();
}

void Rigidbody::SettingsChanged() {
    if (slot_) slot_->proxy->Apply(*this);
}

// A drag of -1 with 0.05 stored logs and returns 0.05, so the caller's assignment changes nothing.
// Zero passes here, unlike for mass.
float Rigidbody::CheckedRate(float value, float previous, const char* what) const {
    if (std::isfinite(value) && value >= 0) return value;
    Log::Info("physics: {} {} for '{}' must be zero or more; keeping {}", what, value, name(), previous);
    return previous;
}

}  // namespace engine
