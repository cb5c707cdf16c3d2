#pragma once
// The scene camera. The main camera is the first enabled one tagged "MainCamera".
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

namespace engine {

class Camera : public Cloneable<Camera> {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.01f;
    float farClipPlane = 100.0f;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};

    static Camera* main();
};

}  // namespace engine
