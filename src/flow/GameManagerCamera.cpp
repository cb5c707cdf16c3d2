// Camera framing: the menu close-up, the zoom-out into play and the end-of-level dead zone.
#include "flow/GameManager.h"
#include "flow/PlayFraming.h"
#include "platform/log/Log.h"

namespace {

// Menu close-up.
constexpr float kCloseUpFieldOfView = 30.0f;
// This height and the close-up dead zone equal the starting values of m_FollowOffset and
// m_DeadZoneWidth. Changing one side alone would make the framing jump on the first zoom-out step.
constexpr float kCloseUpFollowHeight = 0.7f;
constexpr float kFollowDistance = PlayFraming::kFollowDistance;
constexpr float kCloseUpDeadZone = 0.05f;

// Zoom-out: each ramp moves by a fixed step per frame up to its play value.
constexpr float kPlayTrackedHeight = PlayFraming::kTrackedHeight;
constexpr float kTrackedStep = 0.01f;
constexpr float kDeadZoneStep = 0.01f;
constexpr float kPlayFieldOfView = PlayFraming::kFieldOfView;
constexpr float kFieldOfViewStep = 2.0f;
constexpr float kPlayFollowHeight = PlayFraming::kFollowHeight;
constexpr float kFollowStep = 0.025f;

}  // namespace

// Both stage references are overwritten on each call and end up null when the camera is missing,
// which the null tests in the other camera methods rely on.
bool GameManager::LookUpCameraStages() {
    cameraBody = virtualCamera ? virtualCamera->GetComponent<engine::VirtualCameraBody>() : nullptr;
    cameraAim = virtualCamera ? virtualCamera->GetComponent<engine::VirtualCameraAim>() : nullptr;
    if (cameraBody && cameraAim) return true;
    engine::Log::Info("GameManager: the camera rig lacks its camera, body or aim stage; the framing stays");
    return false;
}

void GameManager::CamZoomIn() {
    if (!LookUpCameraStages()) return;
    virtualCamera->fieldOfView = kCloseUpFieldOfView;
    cameraBody->followOffset = {0.0f, kCloseUpFollowHeight, kFollowDistance};
    cameraAim->trackedObjectOffset = engine::Vector3::zero();
    cameraAim->deadZoneWidth = kCloseUpDeadZone;
    cameraAim->deadZoneHeight = kCloseUpDeadZone;
}

void GameManager::CamZoomOut() {
    // Without a complete rig the ramps could never reach their ends.
    checkZoomCam = LookUpCameraStages();
}

// Called from Update while checkZoomCam is set. The four ramps advance independently and may end
// on different frames. Steps are not scaled by frame time, so the duration depends on the frame
// rate, and a ramp may pass its end by less than one step.
void GameManager::DelayZoomOut() {
    if (!virtualCamera || !cameraBody || !cameraAim) {
        checkZoomCam = false;
        return;
    }
    if (m_TrackedObjectOffset < kPlayTrackedHeight) {
        m_TrackedObjectOffset += kTrackedStep;
        cameraAim->trackedObjectOffset = {0.0f, m_TrackedObjectOffset, 0.0f};
    }
    // The height has no test of its own: both values start at 0.05 and move together, reaching
    // 0.25 after about 20 frames.
    if (m_DeadZoneWidth < kPlayDeadZone) {
        m_DeadZoneWidth += kDeadZoneStep;
        m_DeadZoneHeight += kDeadZoneStep;
        cameraAim->deadZoneWidth = m_DeadZoneWidth;
        cameraAim->deadZoneHeight = m_DeadZoneHeight;
    }
    // The camera's own field of view serves as the ramp state here; the other ramps count in
    // member fields.
    if (virtualCamera->fieldOfView < kPlayFieldOfView) virtualCamera->fieldOfView += kFieldOfViewStep;
    if (m_FollowOffset < kPlayFollowHeight) {
        m_FollowOffset += kFollowStep;
        cameraBody->followOffset = {0.0f, m_FollowOffset, kFollowDistance};
    }
    // These tests mirror the ramp conditions, so the flag clears on the same frame the last ramp
    // arrives.
    if (m_TrackedObjectOffset >= kPlayTrackedHeight && m_DeadZoneWidth >= kPlayDeadZone &&
        virtualCamera->fieldOfView >= kPlayFieldOfView && m_FollowOffset >= kPlayFollowHeight) {
        checkZoomCam = false;
    }
}

void GameManager::SetDeadZonePlayer(float deadzone) {
    // Only the rig's dead zone: the ramp fields keep their values.
    if (!cameraAim) return;
    // While a zoom-out is still widening the dead zone, the next DelayZoomOut writes its ramp
    // value over this one.
    cameraAim->deadZoneWidth = deadzone;
    cameraAim->deadZoneHeight = deadzone;
}

void GameManager::delayDeadZone() { SetDeadZonePlayer(kPlayDeadZone); }
