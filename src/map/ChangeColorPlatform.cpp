/*
 * Swaps a wall's material while the player is inside this object's trigger and puts the normal one
 * back on exit. Start() finds the renderer both handlers need; without one they do nothing.
 */
#include "map/ChangeColorPlatform.h"

#include "platform/log/Log.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

namespace {
constexpr std::string_view kPlayerTag = "Player";
}  // namespace

void ChangeColorPlatform::Start() {
    const engine::Transform* wall = isChangeThis ? transform() : transform()->parent();
    // A root object has no parent, so wall may be null.
    meshRenderer = wall ? wall->gameObject()->GetComponent<engine::MeshRenderer>() : nullptr;
    if (!meshRenderer) engine::Log::Info("ChangeColorPlatform: {} finds no wall renderer", gameObject()->name());
}

void ChangeColorPlatform::OnTriggerStay(engine::Collider* other) {
    if (other->CompareTag(kPlayerTag) && meshRenderer) meshRenderer->material = materialAlpha;
}

void ChangeColorPlatform::OnTriggerExit(engine::Collider* other) {
    if (other->CompareTag(kPlayerTag) && meshRenderer) meshRenderer->material = moitruongblockCuaSo;
}
