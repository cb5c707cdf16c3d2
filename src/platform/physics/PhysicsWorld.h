#pragma once
// The physics of one engine World, made on first use (a collider or body becoming active, or a
// query) and stepped once per fixed step, after the FixedUpdate pass. Each step:
//   1. transforms moved by game code go in (static colliders and kinematic bodies follow, dynamic
//      bodies are teleported and keep their velocity),
//   2. Bullet simulates one fixed step,
//   3. dynamic bodies write their pose back to their transforms,
//   4. trigger callbacks run (see TriggerTracker.h).
// Queries first bring Bullet up to date with the transforms, so they see what game code set.
// Queries hit trigger colliders unless asked not to (QueryTriggerInteraction::Ignore).
#include "platform/scene/World.h"
#include "platform/math/Vector.h"
#include "platform/physics/CollisionRules.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Pose.h"
#include "platform/physics/RaycastHit.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class BulletWorld;
class Collider;
class Rigidbody;
class TriggerTracker;
class World;
struct BodySlot;
struct ColliderShape;
struct ColliderSlot;

enum class QueryTriggerInteraction { Collide, Ignore };

class PhysicsWorld final : public WorldSystem {
public:
    explicit PhysicsWorld(World& world);
    static PhysicsWorld& Of(World& world) { return world.System<PhysicsWorld>(); }
    // The physics of World::Current(); null, with a log line, when no world exists.
    static PhysicsWorld* Current();

    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void Step(float seconds);

    Vector3 gravity() const { return gravity_; }
    void SetGravity(const Vector3& gravity);
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
        rules_.IgnoreLayerCollision(layerA, layerB, ignore);
    }
    bool GetIgnoreLayerCollision(int layerA, int layerB) const { return rules_.IgnoresLayerCollision(layerA, layerB); }

    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask mask, RaycastHit* hit,
                 QueryTriggerInteraction triggers);
    std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, LayerMask mask,
                                         QueryTriggerInteraction triggers);
    std::vector<Collider*> OverlapCapsule(const Vector3& point0, const Vector3& point1, float radius, LayerMask mask,
                                          QueryTriggerInteraction triggers);
    bool CheckSphere(const Vector3& center, float radius, LayerMask mask, QueryTriggerInteraction triggers);
    bool CheckCapsule(const Vector3& point0, const Vector3& point1, float radius, LayerMask mask,
                      QueryTriggerInteraction triggers);
    // Whether a body, or a collider moving with one, may meet the box spanned by the two corners:
    // its broadphase bounds do. False means every shape there is a static one (PhysicsRegionQuery.cpp).
    bool AnyBodyMayMeet(const Vector3& cornerA, const Vector3& cornerB);

    // Component lifecycle, reported by the components themselves.
    void Attach(Collider& collider);
    void Detach(Collider& collider);
    void Reshape(Collider& collider);
    void Attach(Rigidbody& body);
    void Detach(Rigidbody& body);

private:
    void CollectTriggerTouches();

    // Placement: which Bullet object each collider lives in (PhysicsPlacement.cpp).
    // Returns whether placements or owners may have changed.
    bool PlacePending();
    void Place(ColliderSlot& slot);
    void Unplace(ColliderSlot& slot);
    void RebuildParts(BodySlot& body);
    void ReevaluateOwners();
    BodySlot* OwnerOf(const Collider& collider) const;
    // Transform sync (PhysicsSync.cpp).
    void SyncTransforms();
    void SyncBody(BodySlot& body);
    void SyncCollider(ColliderSlot& slot);
    void WriteBack(BodySlot& body);
    // Queries (PhysicsQueries.cpp).
    std::vector<Collider*> OverlapAll(const ColliderShape& probe, const Pose& pose, LayerMask mask,
                                      QueryTriggerInteraction triggers);
    bool OverlapAny(const ColliderShape& probe, const Pose& pose, LayerMask mask, QueryTriggerInteraction triggers);

    World& world_;
    CollisionRules rules_;
    Vector3 gravity_{0.0f, -9.81f, 0.0f};
    std::unique_ptr<BulletWorld> bullet_;
    std::unique_ptr<TriggerTracker> triggers_;
    std::vector<std::unique_ptr<ColliderSlot>> colliders_;  // active and enabled colliders, in order of activation
    std::vector<std::unique_ptr<BodySlot>> bodies_;
    bool placementPending_ = false;
    bool ownersChanged_ = false;
    std::uint64_t syncedWorldStamp_ = 0;  // Transform::latestWorldStamp() at the last full sync
};

}  // namespace engine
