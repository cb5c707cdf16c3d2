#pragma once
// Bullet's dynamics world with the pair rules of CollisionRules applied: the lasting ones when the
// broadphase pairs two objects, all of them before every narrowphase test and continuous sweep.
#include "platform/math/Vector.h"

#include <functional>
#include <memory>

class btCollisionObject;
class btDiscreteDynamicsWorld;

namespace engine {

class CollisionRules;
struct PhysicsActor;

class BulletWorld {
public:
    explicit BulletWorld(const CollisionRules& rules);
    ~BulletWorld();
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;

    btDiscreteDynamicsWorld& dynamics();
    void SetGravity(const Vector3& gravity);
    void Step(float seconds);

    // Each pair, one side a trigger, whose shapes overlapped (touching counts) in the last step.
    // `part` is the compound child index on a body's side.
    using TouchVisitor = std::function<void(PhysicsActor& a, int partA, PhysicsActor& b, int partB)>;
    void ForEachTriggerTouch(const TouchVisitor& visit) const;

private:
    struct Machinery;
    std::unique_ptr<Machinery> m_;
};

// The actor behind a Bullet object (its user pointer).
PhysicsActor* ActorOf(const btCollisionObject* object);

}  // namespace engine
