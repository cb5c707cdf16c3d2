#pragma once
// The Bullet rigid body of one Rigidbody: a compound of the body's solid colliders, or, for a body
// of one part that cannot turn about another point than its own (no offset, or rotation frozen),
// that part's shape itself placed at the part, which spares every contact test the compound's
// indirection. Either way the mass and inertia are the compound's.
#include "platform/physics/bullet/BulletShapes.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/Pose.h"

#include <memory>
#include <vector>

class btCompoundShape;
class btRigidBody;

namespace engine {

class BulletWorld;
class Rigidbody;
struct PhysicsActor;

class BulletBody {
public:
    struct Part {
        ColliderShape shape;
        Pose local;  // the shape's frame within the body
    };

    BulletBody(BulletWorld& world, PhysicsActor& actor, const Rigidbody& settings, const Pose& pose,
               const Vector3& velocity);
    ~BulletBody();
    BulletBody(const BulletBody&) = delete;
    BulletBody& operator=(const BulletBody&) = delete;

    void SetParts(const std::vector<Part>& parts);
    void Apply(const Rigidbody& settings);

    Pose pose() const;
    void Teleport(const Pose& pose);
    Vector3 velocity() const;
    void SetVelocity(const Vector3& velocity);
    // Accumulated until the next step.
    void AddForce(const Vector3& force);
    void AddImpulse(const Vector3& impulse);

private:
    void Enter(const Rigidbody& settings);
    void Leave();
    void UpdateMass();
    void UpdateContinuousCollision(float smallestSize);
    // Puts the compound or its one part in as the collision shape, as the parts and constraints allow.
    void ChooseShape();
    bool rotationFrozen() const;

    BulletWorld& world_;
    std::vector<BulletShapePtr> partShapes_;
    std::unique_ptr<btCompoundShape> compound_;
    std::unique_ptr<btRigidBody> body_;
    Pose offset_;  // of the collision shape within the body: its one part's, or none for the compound
    std::vector<Part> parts_;
    float mass_ = 1.0f;
    bool kinematic_ = false;
    bool inWorld_ = false;
};

}  // namespace engine
