#include "platform/physics/bullet/BulletWorld.h"

#include "platform/physics/CollisionRules.h"
#include "platform/physics/PhysicsSlots.h"
#include "platform/physics/bullet/CapsuleBoxContacts.h"
#include "platform/physics/bullet/PhysicsUnits.h"
#include "platform/physics/bullet/ShapeOverlap.h"

#include <btBulletDynamicsCommon.h>

#include <vector>

namespace engine {

PhysicsActor* ActorOf(const btCollisionObject* object) { return static_cast<PhysicsActor*>(object->getUserPointer()); }

namespace {
struct PairFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        const PhysicsActor* actorA = ActorOf(static_cast<btCollisionObject*>(a->m_clientObject));
        const PhysicsActor* actorB = ActorOf(static_cast<btCollisionObject*>(b->m_clientObject));
        return actorA && actorB && CollisionRules::MayPair(*actorA, *actorB);
    }
};

struct RuledDispatcher final : btCollisionDispatcher {
    RuledDispatcher(btCollisionConfiguration* config, const CollisionRules& r)
        : btCollisionDispatcher(config), rules(r) {
        setNearCallback(&NearCallback);
    }
    // Also asked by the continuous sweeps of fast bodies.
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        const PhysicsActor* actorA = ActorOf(a);
        const PhysicsActor* actorB = ActorOf(b);
        return actorA && actorB && rules.ShouldTest(*actorA, *actorB) && btCollisionDispatcher::needsCollision(a, b);
    }
    // A pair with a trigger side only needs to know whether it overlaps: no contacts are made for
    // it, and its touches are kept until the next step.
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
        auto& self = static_cast<RuledDispatcher&>(dispatcher);
        const auto* a = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
        const auto* b = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
        if (!dispatcher.needsCollision(a, b)) {
            // Drop the pair's contacts so that a stale manifold cannot report a touch.
            if (pair.m_algorithm) {
                pair.m_algorithm->~btCollisionAlgorithm();
                dispatcher.freeCollisionAlgorithm(pair.m_algorithm);
                pair.m_algorithm = nullptr;
            }
        } else if (ActorOf(a)->isTrigger() || ActorOf(b)->isTrigger()) {
            self.parts.clear();
            AppendOverlappingParts(*a, *b, self.parts);
            for (const auto& [partA, partB] : self.parts) self.touches.push_back({a, partA, b, partB});
        } else {
            defaultNearCallback(pair, dispatcher, info);
        }
    }

    struct Touch {
        const btCollisionObject* a;
        int partA;
        const btCollisionObject* b;
        int partB;
    };
    const CollisionRules& rules;
    std::vector<Touch> touches;  // of the last step
    std::vector<PartPair> parts;  // scratch
};
}  // namespace

struct BulletWorld::Machinery {
    explicit Machinery(const CollisionRules& rules)
        : dispatcher(&configuration, rules),
          capsuleBoxContacts(configuration, dispatcher),
          world(&dispatcher, &broadphase, &solver, &configuration) {
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
        // Static objects are moved only by the sync, which updates their bounds itself.
        world.setForceUpdateAllAabbs(false);
    }
    btDefaultCollisionConfiguration configuration;
    RuledDispatcher dispatcher;
    CapsuleBoxContacts capsuleBoxContacts;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    PairFilter filter;
    btDiscreteDynamicsWorld world;
};

BulletWorld::BulletWorld(const CollisionRules& rules) : m_(std::make_unique<Machinery>(rules)) {}
BulletWorld::~BulletWorld() = default;

btDiscreteDynamicsWorld& BulletWorld::dynamics() { return m_->world; }

void BulletWorld::SetGravity(const Vector3& gravity) { m_->world.setGravity(ToBullet(gravity)); }

// One step of exactly `seconds`: the engine already runs a fixed-step loop.
void BulletWorld::Step(float seconds) {
    m_->dispatcher.touches.clear();
    m_->world.stepSimulation(seconds, 0);
}

void BulletWorld::ForEachTriggerTouch(const TouchVisitor& visit) const {
    for (const RuledDispatcher::Touch& touch : m_->dispatcher.touches) {
        visit(*ActorOf(touch.a), touch.partA, *ActorOf(touch.b), touch.partB);
    }
}

}  // namespace engine
