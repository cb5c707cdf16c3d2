/*
 * Layer names are shared by the process, but the collision rule is set per world, so each new
 * world needs this call.
 */
#include "scenes/maps/GameLayers.h"

#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"

namespace GameLayers {

void Register() {
    engine::LayerMask::SetLayerName(Ground, "ground");
    engine::LayerMask::SetLayerName(Wall, "wall");
    engine::LayerMask::SetLayerName(Runner, "runner");
    engine::Physics::IgnoreLayerCollision(Runner, Runner);
}

}  // namespace GameLayers
