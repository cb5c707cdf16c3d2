/*
 * Decides which pairs of actors are worth testing. MayPair looks only at the bodies the two sides
 * belong to; ShouldTest applies it again and then adds the dynamic state and the layers. The layer
 * matrix is kept symmetric by writing both rows, so a lookup reads just one.
 */
#include "platform/physics/CollisionRules.h"

#include "platform/log/Log.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsSlots.h"

namespace engine {

void CollisionRules::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (!LayerMask::IsValidLayer(layerA) || !LayerMask::IsValidLayer(layerB)) {
        Log::Info("physics: IgnoreLayerCollision({}, {}) needs layers in 0-31; ignored", layerA, layerB);
        return;
    }
    const std::uint32_t bitA = 1u << layerA, bitB = 1u << layerB;
    auto& rowA = ignored_[static_cast<size_t>(layerA)];
    auto& rowB = ignored_[static_cast<size_t>(layerB)];
    // For layers 3 and 5, row 3 changes bit 5 and row 5 changes bit 3. With equal layers both
    // references name one row, and the second write repeats the first.
    rowA = ignore ? rowA | bitB : rowA & ~bitB;
    rowB = ignore ? rowB | bitA : rowB & ~bitA;
}

bool CollisionRules::IgnoresLayerCollision(int layerA, int layerB) const {
    // An invalid layer ignores nothing, so its pairs are still tested.
    if (!LayerMask::IsValidLayer(layerA) || !LayerMask::IsValidLayer(layerB)) return false;
    return (ignored_[static_cast<size_t>(layerA)] >> layerB & 1u) != 0;
}

bool CollisionRules::MayPair(const PhysicsActor& a, const PhysicsActor& b) {
    const BodySlot* bodyA = a.body();
    const BodySlot* bodyB = b.body();
    if (!bodyA && !bodyB) return false;  // nothing here moves: no trigger event, no contact
    return bodyA != bodyB;               // else parts of one body, or a body and its own trigger
}

bool CollisionRules::ShouldTest(const PhysicsActor& a, const PhysicsActor& b) const {
    if (!MayPair(a, b)) return false;
    // Applies only to two solids: a kinematic body can still meet a trigger.
    if (!a.isTrigger() && !b.isTrigger() && !a.isDynamic() && !b.isDynamic()) return false;
    return !IgnoresLayerCollision(a.layer(), b.layer());
}

}  // namespace engine
