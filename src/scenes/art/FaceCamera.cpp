#include "scenes/art/FaceCamera.h"

#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"

namespace Art {

void FaceCamera::LateUpdate() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    // The quad's face (+y) turned to point back along the camera's view (-z).
    static const engine::Quaternion kFaceBack = engine::Quaternion::Euler(-90, 0, 0);
    transform()->SetRotation(camera->transform()->rotation() * kFaceBack);
}

}  // namespace Art
