#pragma once
// Base of the box, sphere and capsule colliders. A collider on an object that has a Rigidbody, or
// on a descendant of one, is part of that body; any other collider is static and follows its
// transform. Active and enabled colliders are in their world's physics; disabling one (or its
// object) takes it out, so its trigger contacts end at the next physics step.
#include "platform/physics/Bounds.h"
#include "platform/physics/ColliderShape.h"
#include "platform/scene/Component.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;
struct ColliderSlot;

class Collider : public Component {
public:
    Collider() = default;
    // A clone keeps the settings but is not yet in any physics world.
    Collider(const Collider& other) : Component(other), center_(other.center_), isTrigger_(other.isTrigger_) {}
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& center);

    // World-space axis-aligned bounds of the current transform.
    Bounds bounds() const;
    // The body this collider moves with: the nearest active Rigidbody on its object or an ancestor.
    Rigidbody* attachedRigidbody() const;

    // The geometry with the object's scale applied.
    ColliderShape ScaledShape() const;
    virtual ColliderShape ShapeFor(const Vector3& lossyScale) const = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Call after any change of the geometry.
    void ShapeChanged();
    // A length set by game code: non-finite keeps `previous`, negative or zero is corrected; both are logged.
    float CheckedLength(float value, float previous, const char* what) const;

private:
    friend class PhysicsWorld;
    PhysicsWorld* physics_ = nullptr;  // set while in a physics world
    ColliderSlot* slot_ = nullptr;
    Vector3 center_;
    bool isTrigger_ = false;
};

}  // namespace engine
