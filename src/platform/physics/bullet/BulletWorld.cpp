#include "platform/physics/bullet/BulletWorld.h"

#include "platform/physics/CollisionRules.h"
#include "platform/physics/PhysicsSlots.h"
#include "platform/physics/bullet/PhysicsUnits.h"

#include <btBulletDynamicsCommon.h>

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
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
        if (dispatcher.needsCollision(static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject),
                                      static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject))) {
            defaultNearCallback(pair, dispatcher, info);
        } else if (pair.m_algorithm) {
            // Drop the pair's contacts so that a stale manifold cannot report a touch.
            pair.m_algorithm->~btCollisionAlgorithm();
            dispatcher.freeCollisionAlgorithm(pair.m_algorithm);
            pair.m_algorithm = nullptr;
        }
    }
    const CollisionRules& rules;
};
}  // namespace

struct BulletWorld::Machinery {
    explicit Machinery(const CollisionRules& rules)
        : dispatcher(&configuration, rules), world(&dispatcher, &broadphase, &solver, &configuration) {
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
        // Static objects are moved only by the sync, which updates their bounds itself.
        world.setForceUpdateAllAabbs(false);
    }
    btDefaultCollisionConfiguration configuration;
    RuledDispatcher dispatcher;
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
void BulletWorld::Step(float seconds) { m_->world.stepSimulation(seconds, 0); }

void BulletWorld::ForEachTriggerTouch(const TouchVisitor& visit) const {
    btDispatcher& dispatcher = m_->dispatcher;
    const int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        PhysicsActor* a = ActorOf(manifold->getBody0());
        PhysicsActor* b = ActorOf(manifold->getBody1());
        if (!a || !b || (!a->isTrigger() && !b->isTrigger())) continue;
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            if (point.getDistance() > 0) continue;
            visit(*a, point.m_index0, *b, point.m_index1);
            break;  // one per manifold: all its points name the same parts
        }
    }
}

}  // namespace engine
