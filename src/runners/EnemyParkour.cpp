// The enemy's own side of the parkour: its jumps, vault, jump pad and slide, and the animation
// events that finish them. While isBeginRun holds, none of these touch the speed.
#include "runners/AnimParameter.h"
#include "runners/Enemy.h"
#include "runners/RunnerAnimatorNames.h"

namespace {

constexpr int kLowJump = 1;
constexpr float kJumpPadImpulse = 3.5f;
constexpr float kJumpPadSpeedFactor = 1.5f;

}  // namespace

void Enemy::OnClimbStarted() {
    if (!isBeginRun) speed = speedClimb;
}

void Enemy::Leap(float impulse) {
    if (anim) anim->SetInteger(AnimParameter::jump, kLowJump);
    Launch(impulse);
    isAction = true;
    _isJump = true;
}

void Enemy::JumpWall() {
    if (isAction) return;
    Leap(heigh_Jump);
    if (!isBeginRun) speed = speedDefault;
}

void Enemy::JumpOverWall() {
    if (statePlayer == StatePlayer::Jump) return;
    statePlayer = StatePlayer::Jump;
    Leap(heigh_Jump);
    if (!isBeginRun) speed = speedDefault;
}

void Enemy::JumpItem() {
    if (statePlayer == StatePlayer::Jump) return;
    statePlayer = StatePlayer::Jump;
    Leap(kJumpPadImpulse);
    speed = kJumpPadSpeedFactor * speedDefault;
}

void Enemy::Slide() {
    isAction = true;
    speed = speedClimb;
    if (anim) anim->SetTrigger(AnimParameter::slide);
}

// ClimbStart, EndAction and JumpRoll answer at any time; the other events set the enemy moving
// again, so a stunned or posing enemy ignores them.

void Enemy::ClimbStart() {
    if (!isBeginRun) speed = speedClimb;
}

void Enemy::ResetLeoTuong() {
    if (!_isLive) return;
    FreeBody();
    isAction = false;
    _isMove = true;
    if (!isBeginRun) speed = speedDefault;
    rotatePlayer(directionCapsule);
}

void Enemy::ResetJump() {
    if (!_isLive) return;
    if (anim) anim->SetInteger(AnimParameter::jump, 0);
    FreeBody();
    _isMove = true;
}

void Enemy::DefaultRun() {
    if (!_isLive) return;
    statePlayer = StatePlayer::Run;
    if (anim) anim->Play(RunnerAnimator::State::Run, 0, -1.0f);
    FreeBody();
    isAction = false;
    _isJump = false;
    if (!isBeginRun) speed = speedDefault;
}

void Enemy::EndAction() { isAction = false; }
