#include "platform/render/Camera.h"

#include "platform/scene/World.h"

namespace engine {

Camera* Camera::main() {
    World* world = World::CurrentOrNull();
    if (!world) return nullptr;
    for (GameObject* root : world->RootObjects()) {
        for (Camera* camera : root->GetComponentsInChildren<Camera>()) {
            if (camera->CompareTag("MainCamera") && camera->isActiveAndEnabled()) return camera;
        }
    }
    return nullptr;
}

}  // namespace engine
