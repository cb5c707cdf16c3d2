// The player's motion: steering and advancing each frame, and the order of the parkour in each
// physics step.
#include "data/PlayerPrefsController.h"
#include "platform/input/Input.h"
#include "platform/time/Time.h"
#include "runners/Enemy.h"
#include "runners/PlayerController.h"
#include "runners/RunnerAnimatorNames.h"

#include <cmath>

namespace {

using engine::Vector3;

// A stick within this of the centre on either axis leaves the facing alone.
constexpr float kStickDeadZone = 0.01f;
constexpr float kFallLimit = -2.0f;
// The chasing player hits the hunted runner this close.
constexpr float kChaserReach = 0.08f;

}  // namespace

void PlayerController::LateUpdate() {
    if (!gameManager || !gameManager->IsPlaying() || !_isLive) return;

    ReadPointer();

    if (_isMove && !_lockMove) {
        engine::Transform* body = transform();
        body->SetPosition(body->position() + body->forward() * (speed * engine::Time::deltaTime));
    }
    ClampFall(kFallLimit);
}

void PlayerController::ReadPointer() {
    const bool pressed = engine::Input::GetPointerDown();
    const bool released = engine::Input::GetPointerUp();
    // Both edges may fall in one frame; whether the pointer is still down tells which came last.
    const bool tapped = pressed && released && !engine::Input::GetPointer();
    const bool pressedAgain = pressed && released && engine::Input::GetPointer();
    if (tapped) {
        // The press still starts the run; steering ends with the release, so no climb later
        // reads the centred stick of a lifted thumb as a reason to give up.
        if (!_isJoystick && !_isStun) Steer();
        _isJoystick = false;
    } else if (pressed && (!_isJoystick || pressedAgain) && !_isStun) {
        _isJoystick = true;
        Steer();
    } else if (released) {
        _isJoystick = false;
    } else if (_isJoystick) {
        Steer();
    }
}

void PlayerController::Steer() {
    if (leoTuong || isAction) return;
    _isMove = true;
    const float horizontal = joystick ? joystick->Horizontal() : 0.0f;
    const float vertical = joystick ? joystick->Vertical() : 0.0f;
    if (std::abs(horizontal) > kStickDeadZone && std::abs(vertical) > kStickDeadZone) {
        const Vector3 heading = Vector3::forward() * vertical + Vector3::right() * horizontal;
        transform()->SetRotation(engine::Quaternion::LookRotation(heading, Vector3::up()));
    }
    LevelHpBar();
}

void PlayerController::FixedUpdate() {
    ForgetGroundProbe();
    if (!_isLive) return;
    const engine::LayerMask standable = layerGround | layerWall;

    if (_isMove && !_isJump && IsGrounded(standable) && !isJumpRoll) Running();

    if (_isJump && !isAction && (IsGrounded(layerGround) || IsGroundedWall())) Land();

    // Held at the play area's edge, it does not climb either: the outer walls are not a way out.
    if (!leoTuong && _isMove && !_isTriggerLockMove && !endLeoTuong && !isAction && isNearWall() &&
        statePlayer != StatePlayer::Climb) {
        StartClimb();
    }
    if (leoTuong && !endLeoTuong) ClimbStep();

    if (!IsGrounded(standable) && !endLeoTuong && !_isJump) CheckIsJump();

    if (engine::Transform* runner = _isChase && gameManager ? gameManager->ChasedRunner() : nullptr) {
        if (Vector3::Distance(runner->position(), transform()->position()) < kChaserReach) {
            if (Enemy* hunted = runner->GetComponent<Enemy>()) hunted->Attacked(PlayerPrefsController::DamagePlayer());
            if (!isRunFast) speed = speedClimb;
        }
    }

    if (isAction && effSmokeRun && effSmokeRun->activeSelf()) effSmokeRun->SetActive(false);
}

void PlayerController::Running() {
    if (statePlayer == StatePlayer::Run) return;
    if (basePlayer) basePlayer->SetLocalRotation(engine::Quaternion::identity());
    if (effSmokeRun) effSmokeRun->SetActive(true);
    statePlayer = StatePlayer::Run;
    if (anim) anim->Play(RunnerAnimator::State::Run, 0, -1.0f);
    if (rig) rig->SetKinematic(false);
    isAction = false;
    leoTuong = false;
    endLeoTuong = false;
    if (!isRunFast) speed = speedDefault;
}

void PlayerController::Land() {
    _isJump = false;
    if (effSmokeGround && !effSmokeGround->activeSelf()) effSmokeGround->SetActive(true);
    if (isJumpRoll) JumpRoll();
}
