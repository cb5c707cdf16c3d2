// The player's parkour: the climb's stick rules, jumps down, vaults, the jump pad, the slide, the
// landing roll and the animation events that end them.
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "runners/AnimParameter.h"
#include "runners/PlayerController.h"
#include "runners/RunnerAnimatorNames.h"

namespace {

// A jump down from this height or more is a high one: a bigger clip and a roll on landing.
constexpr float kHighJumpFrom = 0.5f;
constexpr float kJumpPadImpulse = 3.5f;
constexpr float kJumpPadSpeedFactor = 1.5f;
// A slide runs at this speed, whatever the default.
constexpr float kSlideSpeed = 1.0f;
constexpr float kRollSeconds = 0.5f;

// "jump" clips: 1 or 2 are low jumps, 3 to 5 high ones.
constexpr int kLowJumpFirst = 1;
constexpr int kHighJumpFirst = 3;
constexpr int kJumpClipEnd = 6;  // one past the last
constexpr int kJumpPadClip = 1;

// The stick has left the side of the axis it was held on when the climb began; a saved 0 counts
// as the positive side.
bool LeftSide(float saved, float current) { return saved >= 0 ? current <= 0 : current >= 0; }

}  // namespace

void PlayerController::OnClimbStarted() {
    joystickHorizontal = joystick ? joystick->Horizontal() : 0.0f;
    joystickVertical = joystick ? joystick->Vertical() : 0.0f;
}

bool PlayerController::ReleaseClimb() {
    // The stick is back at the centre as soon as the pointer goes up, a whole frame before
    // steering turns off: a released pointer keeps the climb.
    if (!_isJoystick || engine::Input::GetPointerUp()) return false;
    const float horizontal = joystick ? joystick->Horizontal() : 0.0f;
    const float vertical = joystick ? joystick->Vertical() : 0.0f;
    return LeftSide(joystickHorizontal, horizontal) || LeftSide(joystickVertical, vertical);
}

void PlayerController::CheckIsJump() {
    if (JumpCheckFindsDrop()) JumpOnWall();
}

void PlayerController::TakeOff(int jumpClip, float impulse, float jumpSpeed) {
    statePlayer = StatePlayer::Jump;
    if (anim) anim->SetInteger(AnimParameter::jump, jumpClip);
    Launch(impulse);
    if (!isRunFast) speed = jumpSpeed;
    isAction = true;
    _isJump = true;
}

void PlayerController::JumpOnWall() {
    if (statePlayer == StatePlayer::Jump) return;
    const bool high = transform()->position().y >= kHighJumpFrom;
    if (high) isJumpRoll = true;
    const int clip = high ? engine::Random::Range(kHighJumpFirst, kJumpClipEnd)
                          : engine::Random::Range(kLowJumpFirst, kHighJumpFirst);
    TakeOff(clip, force_onWall, speedDefault + speed_JumpOverWall);
}

void PlayerController::JumpOverWall() {
    if (statePlayer == StatePlayer::Jump) return;
    TakeOff(engine::Random::Range(kLowJumpFirst, kHighJumpFirst), force_OverWall, speedDefault + speed_JumpOverWall);
}

void PlayerController::JumpItem() { TakeOff(kJumpPadClip, kJumpPadImpulse, kJumpPadSpeedFactor * speedDefault); }

void PlayerController::Slide() {
    if (isAction) return;
    speed = kSlideSpeed;
    isAction = true;
    if (anim) anim->SetTrigger(AnimParameter::slide);
}

void PlayerController::JumpRoll() {
    if (checkAnimPlay(RunnerAnimator::State::LandRoll)) return;
    if (anim) anim->Play(RunnerAnimator::State::LandRoll, -1, 0.0f);
    Invoke(&PlayerController::delayIsJumRoll, kRollSeconds);
}

void PlayerController::delayIsJumRoll() { isJumpRoll = false; }

void PlayerController::ClimbStart() {
    if (!isRunFast) speed = speedClimb;
}

void PlayerController::ResetLeoTuong() {
    FreeBody();
    _isMove = true;
    if (!isRunFast) speed = speedDefault;
}

void PlayerController::ResetJump() {
    if (anim) anim->SetInteger(AnimParameter::jump, 0);
    FreeBody();
    _isMove = true;
}

void PlayerController::DefaultRun() {
    if (effSmokeRun) effSmokeRun->SetActive(true);
    if (!isRunFast) speed = speedDefault;
}

void PlayerController::EndAction() { isAction = false; }
