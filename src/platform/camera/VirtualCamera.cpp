/*
 * Each LateUpdate moves the main camera to the target plus the body offset, then turns it towards
 * the aim point. A missing stage counts as a zero offset. OnEnable clears framed_, so the next
 * placement ignores dead zone and damping.
 */
#include "platform/camera/VirtualCamera.h"

#include "platform/camera/RigAim.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

#include <cmath>

namespace engine {

template <typename Stage>
const Stage* VirtualCamera::StageOf(Ref<Stage>& kept) const {
    if (!kept || kept->destroyed()) kept = GetComponent<Stage>();
    return kept.get();
}

void VirtualCamera::LateUpdate() {
    Camera* camera = Camera::main();
    // Returning here leaves framed_ alone, so the first snap waits until there is something to
    // frame.
    if (!camera || !follow) return;
    const VirtualCameraBody* body = StageOf(body_);
    const VirtualCameraAim* aim = StageOf(aim_);

    camera->fieldOfView = fieldOfView;
    Transform& eye = *camera->transform();
    const Vector3 target = follow->position();
    eye.SetPosition(target + (body ? body->followOffset : Vector3::zero()));

    const Vector3 aimPoint = target + (aim ? aim->trackedObjectOffset : Vector3::zero());
    const DeadZone zone = (aim && framed_) ? DeadZone{aim->deadZoneWidth, aim->deadZoneHeight} : DeadZone{};
    const Quaternion wanted =
        AimIntoDeadZone(eye.position(), eye.rotation(), aimPoint, zone, {fieldOfView, camera->aspect()});
    const float damping = (aim && framed_) ? aim->damping : 0.0f;
    // Frame-rate independent easing: damping 0.2 and a 0.1 s frame give 1 - exp(-0.5), about 0.39
    // of the turn.
    const float blend = damping > 0.0f ? 1.0f - std::exp(-Time::deltaTime / damping) : 1.0f;
    eye.SetRotation(Quaternion::Slerp(eye.rotation(), wanted, blend));
    framed_ = true;
}

}  // namespace engine
