#pragma once
// Static access to the physics of the current world, the way game code calls it.
// Queries hit trigger colliders unless `triggers` is QueryTriggerInteraction::Ignore.
#include "platform/physics/PhysicsWorld.h"

#include <limits>

namespace engine {

class Physics {
public:
    static constexpr LayerMask kAllLayers = LayerMask::Everything();
    // Every layer but "Ignore Raycast" (2).
    static constexpr LayerMask kDefaultRaycastLayers = ~(1 << 2);

    static PhysicsWorld& Of(World& world) { return PhysicsWorld::Of(world); }

    static Vector3 gravity();
    static void SetGravity(const Vector3& gravity);
    // Bodies and triggers on these two layers pass through each other and raise no trigger callbacks.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    // The nearest hit along the ray. A ray starting inside a collider does not hit that collider.
    static bool Raycast(const Vector3& origin, const Vector3& direction,
                        float maxDistance = std::numeric_limits<float>::infinity(),
                        LayerMask layerMask = kDefaultRaycastLayers, RaycastHit* hit = nullptr,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    // Colliders that overlap the shape (touching counts), each once.
    static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, LayerMask layerMask = kAllLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    // A capsule whose end caps are centred on the two points; equal points make a sphere.
    static std::vector<Collider*> OverlapCapsule(const Vector3& point0, const Vector3& point1, float radius,
                                                 LayerMask layerMask = kAllLayers,
                                                 QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    static bool CheckSphere(const Vector3& center, float radius, LayerMask layerMask = kDefaultRaycastLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    static bool CheckCapsule(const Vector3& point0, const Vector3& point1, float radius,
                             LayerMask layerMask = kDefaultRaycastLayers,
                             QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
};

}  // namespace engine
