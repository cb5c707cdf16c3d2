/*
 * Start records the offset from the target once, and LateUpdate reapplies it to the target's
 * current position.
 */
#include "flow/CameraFollow.h"

#include "platform/log/Log.h"

void CameraFollow::Start() {
    if (!target) {
        engine::Log::Info("CameraFollow on {}: no target; the object stays where it is", name());
        return;
    }
    _cameraOffset = transform()->position() - target->position();
}

void CameraFollow::LateUpdate() {
    if (!target) return;
    transform()->SetPosition(target->position() + _cameraOffset);
    // Done after the move, so the aim is taken from the new position.
    if (LookAtPlayer) transform()->LookAt(target->position());
}
