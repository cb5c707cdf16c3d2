#pragma once
// A simulated body. It moves the colliders on its object and on its descendants (those without a
// body of their own). Dynamic bodies fall with gravity, take forces and write their pose back to
// the transform after each physics step; moving the transform from game code teleports the body
// and keeps its velocity. Kinematic bodies follow their transform only.
//
// The centre of mass is the object's origin. Settings made while the body is inactive take
// effect when it becomes active.
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

#include <cstdint>

namespace engine {

class PhysicsWorld;
struct BodySlot;

enum class ForceMode {
    Force,           // Δv = F / m · dt, applied over the next step
    Acceleration,    // Δv = a · dt, applied over the next step, whatever the mass
    Impulse,         // Δv = J / m, now
    VelocityChange,  // Δv, now, whatever the mass
};

enum class RigidbodyConstraints : std::uint8_t {
    None = 0,
    FreezePositionX = 1 << 0,
    FreezePositionY = 1 << 1,
    FreezePositionZ = 1 << 2,
    FreezeRotationX = 1 << 3,
    FreezeRotationY = 1 << 4,
    FreezeRotationZ = 1 << 5,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool HasAll(RigidbodyConstraints set, RigidbodyConstraints flags) {
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(flags)) == static_cast<std::uint8_t>(flags);
}

class Rigidbody final : public Cloneable<Rigidbody> {
public:
    Rigidbody() = default;
    // A clone keeps the settings, not the motion.
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    // World units per second. A kinematic body reads zero and ignores the setter.
    Vector3 velocity() const;
    void SetVelocity(const Vector3& velocity);
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);

    // Switching to kinematic stops the body; switching back starts it from rest.
    bool isKinematic() const { return isKinematic_; }
    void SetKinematic(bool kinematic);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity);
    float mass() const { return mass_; }
    void SetMass(float mass);
    // Exponential decay rates of the linear and angular velocity, per second.
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float angularDrag);
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    void SettingsChanged();
    float CheckedRate(float value, float previous, const char* what) const;

    PhysicsWorld* physics_ = nullptr;  // set while in a physics world
    BodySlot* slot_ = nullptr;
    Vector3 restingVelocity_;  // kept while the body is out of the world
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool isKinematic_ = false;
    bool useGravity_ = true;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
};

}  // namespace engine
