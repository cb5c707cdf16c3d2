#pragma once
// A short shake of the play camera: jitters the rig's follow offset about where it was and puts
// it back when done. Deterministic (no random numbers), so a seeded run plays the same.
#include "platform/camera/VirtualCamera.h"
#include "platform/scene/Component.h"

class CameraShake : public engine::Cloneable<CameraShake> {
public:
    engine::Ref<engine::VirtualCameraBody> body;  // found through GameManager when empty

    void Shake(float seconds, float amplitude);
    void LateUpdate() override;

private:
    engine::Vector3 rest_;
    float seconds_ = 0;
    float left_ = 0;
    float amplitude_ = 0;
};
