/*
 * Projects world points to the view and finds the main camera. Each camera enters the current
 * world's CameraRegistry on construction and leaves it on destruction; main() filters that list
 * and walks the scene only when several cameras qualify. The projections read the transform and
 * Screen at each call, so results follow movement and resizing.
 */
#include "platform/render/Camera.h"

#include "platform/render/CameraRegistry.h"
#include "platform/scene/World.h"
#include "platform/window/Screen.h"

#include <cmath>

namespace engine {

namespace {
// Null when there is no current world; a camera built then stays unlisted for life, since only the
// constructors set registry_.
CameraRegistry* CurrentRegistry() {
    World* world = World::CurrentOrNull();
    return world ? &world->System<CameraRegistry>() : nullptr;
}

// What the scene walk below accepts: on a live hierarchy, not destroyed, tagged, active and enabled.
bool CouldBeMain(Camera& camera) {
    GameObject* object = camera.gameObject();
    if (!object || object->transform()->root()->gameObject()->destroyed()) return false;
    return !camera.destroyed() && camera.CompareTag("MainCamera") && camera.isActiveAndEnabled();
}

// Roots in creation order, each hierarchy depth-first: the first main camera in scene order.
Camera* FirstMainInScene(const World& world) {
    for (GameObject* root : world.RootObjects()) {
        for (Camera* camera : root->GetComponentsInChildren<Camera>()) {
            if (camera->CompareTag("MainCamera") && camera->isActiveAndEnabled()) return camera;
        }
    }
    return nullptr;
}
}  // namespace

Camera::Camera() : registry_(CurrentRegistry()) {
    if (registry_) registry_->Add(*this);
}

// The copy joins the registry of the world current now, not the source's, and needs its own entry
// because the registry lists cameras by address.
Camera::Camera(const Camera& other)
    : Cloneable(other),
      fieldOfView(other.fieldOfView),
      nearClipPlane(other.nearClipPlane),
      farClipPlane(other.farClipPlane),
      backgroundColor(other.backgroundColor),
      fogStart(other.fogStart),
      fogEnd(other.fogEnd),
      skyGradient(other.skyGradient),
      registry_(CurrentRegistry()) {
    if (registry_) registry_->Add(*this);
}

Camera::~Camera() {
    // Uses the pointer kept since construction, so the registry must outlive the camera.
    if (registry_) registry_->Remove(*this);
}

Camera* Camera::main() {
    World* world = World::CurrentOrNull();
    if (!world) return nullptr;
    Camera* found = nullptr;
    for (Camera* camera : world->System<CameraRegistry>().cameras()) {
        if (!CouldBeMain(*camera)) continue;
        // Only the scene order can tell several candidates apart; one is the answer as it is.
        if (found) return FirstMainInScene(*world);
        found = camera;
    }
    return found;
}

float Camera::aspect() const {
    // 1920 by 1080 gives about 1.78; a height of 0 gives 1 instead of a division by zero.
    return Screen::height > 0 ? static_cast<float>(Screen::width) / static_cast<float>(Screen::height) : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    return Matrix4x4::View(transform()->position(), transform()->rotation());
}

Matrix4x4 Camera::projectionMatrix() const {
    return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Transform& eye = *transform();
    const Vector3 local = eye.InverseTransformDirection(world - eye.position());
    constexpr float kMinDepth = 1e-6f;
    // Only the divisor is kept away from zero, with its sign preserved; the returned z is the true
    // local depth.
    const float depth = std::fabs(local.z) < kMinDepth ? std::copysign(kMinDepth, local.z) : local.z;
    // Half the view's height at depth 1. At 60 degrees it is tan(30°), about 0.577, so a point 10
    // ahead and 5.77 up gets ndcY 1 and viewport y 1, while one straight ahead gets 0.5. Behind
    // the camera the negative depth mirrors x and y.
    const float halfHeight = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    const float ndcX = local.x / (depth * halfHeight * aspect());
    const float ndcY = local.y / (depth * halfHeight);
    return {(ndcX + 1.0f) * 0.5f, (ndcY + 1.0f) * 0.5f, local.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(Screen::width), v.y * static_cast<float>(Screen::height), v.z};
}

}  // namespace engine
