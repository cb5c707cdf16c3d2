#include "platform/camera/RigAim.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kMinDepth = 1e-4f;

// Offset of a camera-space point from the view centre, in viewport fractions.
Vector2 ViewportOffset(const Vector3& local, float tanHalfX, float tanHalfY) {
    return {0.5f * local.x / (local.z * tanHalfX), 0.5f * local.y / (local.z * tanHalfY)};
}

}  // namespace

Quaternion AimIntoDeadZone(const Vector3& cameraPosition, const Quaternion& current, const Vector3& aimPoint,
                           const DeadZone& zone, const CameraLens& lens) {
    const Vector3 toPoint = aimPoint - cameraPosition;
    if (toPoint.sqrMagnitude() < kMinDepth * kMinDepth) return current;
    const float tanHalfY = std::tan(lens.fieldOfView * 0.5f * Mathf::Deg2Rad);
    const float tanHalfX = tanHalfY * lens.aspect;

    // Where the point should sit on screen: clamped into the zone, or the centre if behind.
    Vector2 wanted{0, 0};
    const Vector3 local = Quaternion::Inverse(current) * toPoint;
    if (local.z > kMinDepth) {
        const Vector2 now = ViewportOffset(local, tanHalfX, tanHalfY);
        const float halfW = std::max(zone.width, 0.0f) * 0.5f;
        const float halfH = std::max(zone.height, 0.0f) * 0.5f;
        if (std::fabs(now.x) <= halfW && std::fabs(now.y) <= halfH) return current;
        wanted = {std::clamp(now.x, -halfW, halfW), std::clamp(now.y, -halfH, halfH)};
    }

    // Solve yaw then pitch so that the camera-space direction `d` maps onto the world direction `w`:
    // yaw fixes d's sideways component, pitch turns the rest in the vertical plane.
    const Vector3 d = Vector3{2.0f * wanted.x * tanHalfX, 2.0f * wanted.y * tanHalfY, 1.0f}.normalized();
    const Vector3 w = toPoint.normalized();
    const float horizontal = std::sqrt(w.x * w.x + w.z * w.z);
    if (horizontal < kMinDepth) return current;  // straight above or below: no yaw to solve for
    const float sideways = std::clamp(d.x / horizontal, -1.0f, 1.0f);
    const float yaw = std::atan2(w.x, w.z) - std::asin(sideways);
    const float along = horizontal * std::sqrt(1.0f - sideways * sideways);
    const float pitch = std::atan2(d.y, d.z) - std::atan2(w.y, along);
    return Quaternion::Euler(pitch * Mathf::Rad2Deg, yaw * Mathf::Rad2Deg, 0.0f);
}

}  // namespace engine
