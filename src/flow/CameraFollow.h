#pragma once
// Keeps its object at the offset from the target it had before the first frame, optionally
// looking at the target.
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

class CameraFollow : public engine::Cloneable<CameraFollow> {
public:
    engine::Ref<engine::Transform> target;
    float speed = 0.1f;  // not used
    float SmoothFactor = 0.0f;  // does not change the resulting position
    bool LookAtPlayer = false;
    engine::Vector3 _cameraOffset;

    void Start() override;
    void LateUpdate() override;
};
