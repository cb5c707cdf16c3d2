#pragma once
// The scene camera. The main camera is the first enabled one tagged "MainCamera". It looks along
// its transform's forward (+z) and fills the whole screen.
#include "platform/math/Vector.h"
#include "platform/render/Matrix4x4.h"
#include "platform/scene/Component.h"

namespace engine {

class CameraRegistry;

class Camera : public Cloneable<Camera> {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.01f;
    float farClipPlane = 100.0f;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
    // Distance fog into the background colour, so the far scenery melts into the sky: none
    // nearer than fogStart, full at fogEnd; no fog while fogEnd is not past fogStart.
    float fogStart = 0.0f;
    float fogEnd = 0.0f;
    // The background darkens by this share from the bottom of the view to its top (0: flat).
    float skyGradient = 0.0f;

    // Listed in the current world's CameraRegistry for as long as it lives.
    Camera();
    Camera(const Camera& other);
    ~Camera() override;

    static Camera* main();

    // Width over height of the screen.
    float aspect() const;
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;

    // x and y from (0, 0) at the bottom-left of the view to (1, 1) at its top-right; z is the
    // distance in front of the camera (negative behind it). A point in the camera's own plane
    // is treated as a hair in front or behind, so the result stays finite.
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    // The viewport point in screen pixels (see Screen); z as above.
    Vector3 WorldToScreenPoint(const Vector3& world) const;

private:
    CameraRegistry* registry_ = nullptr;
};

}  // namespace engine
