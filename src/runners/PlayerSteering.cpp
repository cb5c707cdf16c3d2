// The player's motion: steering and advancing each frame, and the order of the parkour in each
// physics step.
#include "data/PlayerPrefsController.h"
#include "flow/GameManager.h"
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
    if (!gameManager || gameManager->gameState != GameState::GameStart || !_isLive) return;

    if (engine::Input::GetPointerDown() && !_isJoystick && !_isStun) {
        _isJoystick = true;
        Steer();
    } else if (engine::Input::GetPointerUp()) {
        _isJoystick = false;
    } else if (_isJoystick) {
        Steer();
    }

    if (_isMove && !_lockMove) {
        engine::Transform* body = transform();
        body->SetPosition(body->position() + body->forward() * (speed * engine::Time::deltaTime));
    }
    ClampFall(kFallLimit);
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

    if (!leoTuong && _isMove && !endLeoTuong && !isAction && isNearWall() && statePlayer != StatePlayer::Climb) {
        StartClimb();
    }
    if (leoTuong && !endLeoTuong) ClimbStep();

    if (!IsGrounded(standable) && !endLeoTuong && !_isJump) CheckIsJump();

    if (_isChase && gameManager && gameManager->objectIsRunner) {
        engine::Transform* runner = gameManager->objectIsRunner.get();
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
