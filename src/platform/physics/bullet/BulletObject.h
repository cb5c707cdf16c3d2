#pragma once
// The Bullet object of one collider that is not part of a body's shape: a static solid, a static
// trigger, or a trigger riding on a body.
#include "platform/physics/bullet/BulletShapes.h"
#include "platform/physics/Pose.h"

#include <memory>

class btCollisionObject;

namespace engine {

class BulletWorld;
struct ColliderShape;
struct PhysicsActor;

class BulletObject {
public:
    // `shapePose` is where the shape's own frame is (its centre offset applied).
    BulletObject(BulletWorld& world, PhysicsActor& actor, const ColliderShape& shape, const Pose& shapePose,
                 bool trigger, bool ridesOnBody);
    ~BulletObject();
    BulletObject(const BulletObject&) = delete;
    BulletObject& operator=(const BulletObject&) = delete;

    void SetPose(const Pose& shapePose);

private:
    BulletWorld& world_;
    BulletShapePtr shape_;
    std::unique_ptr<btCollisionObject> object_;
};

}  // namespace engine
