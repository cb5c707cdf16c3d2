#pragma once
// A follow-and-aim camera rig for one target. The rig object carries the VirtualCamera and its
// two stages: the body stage places the camera relative to the target, the aim stage keeps the
// target framed. After all per-frame updates the rig places the main camera from these settings.
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace engine {

class VirtualCameraBody;
class VirtualCameraAim;

class VirtualCamera : public Cloneable<VirtualCamera> {
public:
    Ref<Transform> follow;      // the target both stages work on
    float fieldOfView = 60.0f;  // lens, vertical, degrees

    void OnEnable() override { framed_ = false; }
    void LateUpdate() override;

private:
    // The first live stage of its kind on the rig: kept between frames, looked up again only
    // while missing or once destroyed (stages added later come after it, so it stays the first).
    template <typename Stage>
    const Stage* StageOf(Ref<Stage>& kept) const;

    bool framed_ = false;  // the first placement centres the target at once
    Ref<VirtualCameraBody> body_;
    Ref<VirtualCameraAim> aim_;
};

// Body stage: camera position relative to the followed target, on world axes.
class VirtualCameraBody : public Cloneable<VirtualCameraBody> {
public:
    Vector3 followOffset{0.0f, 0.0f, -10.0f};
};

// Aim stage: the point aimed at, relative to the target, and the dead zone: the screen fraction
// (0 to 1) within which the target may move before the camera re-aims.
class VirtualCameraAim : public Cloneable<VirtualCameraAim> {
public:
    Vector3 trackedObjectOffset;
    float deadZoneWidth = 0.0f;
    float deadZoneHeight = 0.0f;
    float damping = 0.2f;  // seconds in which a re-aim closes most (63 %) of its turn; 0: at once
};

}  // namespace engine
