/*
 * Forwards static calls to the physics of the current world. The world is looked up again on each
 * call and never stored, so a change of world takes effect at the next call. While there is no
 * current physics, queries and getters return an empty answer and setters do nothing. Argument
 * checks and the transform sync are left to the PhysicsWorld queries.
 */
#include "platform/physics/Physics.h"

namespace engine {

Vector3 Physics::gravity() {
    PhysicsWorld* physics = PhysicsWorld::Current();
    return physics ? physics->gravity() : Vector3::zero();
}

// A value set while there is no current physics is dropped, not kept for a later world.
void Physics::SetGravity(const Vector3& gravity) {
    if (PhysicsWorld* physics = PhysicsWorld::Current()) physics->SetGravity(gravity);
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (PhysicsWorld* physics = PhysicsWorld::Current()) physics->IgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    PhysicsWorld* physics = PhysicsWorld::Current();
    // False can mean that the layers collide or that there is no physics to ask.
    return physics && physics->GetIgnoreLayerCollision(layerA, layerB);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask layerMask,
                      RaycastHit* hit, QueryTriggerInteraction triggers) {
    PhysicsWorld* physics = PhysicsWorld::Current();
    if (!physics) {
        // Clears the result so that a caller reusing one RaycastHit does not read an earlier hit;
        // PhysicsWorld::Raycast clears it in the same way.
        if (hit) *hit = {};
        return false;
    }
    return physics->Raycast(origin, direction, maxDistance, layerMask, hit, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, LayerMask layerMask,
                                              QueryTriggerInteraction triggers) {
    PhysicsWorld* physics = PhysicsWorld::Current();
    return physics ? physics->OverlapSphere(center, radius, layerMask, triggers) : std::vector<Collider*>{};
}

std::vector<Collider*> Physics::OverlapCapsule(const Vector3& point0, const Vector3& point1, float radius,
                                               LayerMask layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld* physics = PhysicsWorld::Current();
    // Without physics the list is empty, the same answer as when nothing overlaps.
    return physics ? physics->OverlapCapsule(point0, point1, radius, layerMask, triggers) : std::vector<Collider*>{};
}

bool Physics::CheckSphere(const Vector3& center, float radius, LayerMask layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld* physics = PhysicsWorld::Current();
    return physics && physics->CheckSphere(center, radius, layerMask, triggers);
}

bool Physics::CheckCapsule(const Vector3& point0, const Vector3& point1, float radius, LayerMask layerMask,
                           QueryTriggerInteraction triggers) {
    PhysicsWorld* physics = PhysicsWorld::Current();
    // The null test comes first and short-circuits, so the query runs only when there is a world.
    return physics && physics->CheckCapsule(point0, point1, radius, layerMask, triggers);
}

}  // namespace engine
