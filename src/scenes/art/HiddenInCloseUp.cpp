/*
 * Shows the object's mesh renderer from a 40° main-camera field of view upwards; lacking either,
 * it leaves everything as it was.
 */
#include "scenes/art/HiddenInCloseUp.h"

#include "platform/render/Camera.h"
#include "platform/render/Renderers.h"
#include "platform/scene/GameObject.h"

namespace Art {

void HiddenInCloseUp::Follow() {
    auto* look = GetComponent<engine::MeshRenderer>();
    const engine::Camera* camera = engine::Camera::main();
    if (look && camera) look->SetEnabled(camera->fieldOfView >= kNarrowestShownLens);
}

}  // namespace Art
