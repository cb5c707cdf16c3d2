#pragma once
// Aim math of the follow-and-aim rig.
#include "platform/math/Quaternion.h"
#include "platform/math/Vector.h"

namespace engine {

struct CameraLens {
    float fieldOfView = 60.0f;  // vertical, degrees
    float aspect = 1.0f;        // width over height
};

// Screen fraction (0 to 1) around the centre within which the aimed point may sit.
struct DeadZone {
    float width = 0.0f;
    float height = 0.0f;
};

// The camera rotation, without roll, that brings `aimPoint` back to the nearest point of the dead
// zone; `current` itself while the point is inside it. A point behind the camera is centred.
Quaternion AimIntoDeadZone(const Vector3& cameraPosition, const Quaternion& current, const Vector3& aimPoint,
                           const DeadZone& zone, const CameraLens& lens);

}  // namespace engine
