/*
 * Builds the UI's motions from the scale, move and rotation updates of BehaviorController. The
 * pop-in and the pulse pair a growing update with a coroutine that waits it out before shrinking
 * back. The bob and the spin loop by passing themselves as the completion callback.
 */
#include "ui/motion/UIAnimations.h"

#include "platform/scene/GameObject.h"

namespace {

// With a resting scale of 1, the pop-in peaks at about 1.33, the pulse at about 1.18, and the
// stamp starts at 2.
constexpr float kPopOvershoot = 0.75f;    // the pop-in grows to the resting scale ÷ this
constexpr float kPulseOvershoot = 0.85f;
constexpr float kBobHeight = 25.0f;
constexpr float kBobSeconds = 0.5f;
constexpr float kSealStart = 0.5f;        // the stamp starts at the resting scale ÷ this
constexpr float kSealSeconds = 0.8f;
constexpr float kHalfTurnSeconds = 1.5f;

}  // namespace

void UIAnimations::scalingToShow() {
    if (!gameObject()->activeInHierarchy()) return;
    ScaleUpdate(scaleToPos / kPopOvershoot, scaleUpBigDur);
    StartCoroutine(shrinkToDesiredScale());
}

engine::Coroutine UIAnimations::shrinkToDesiredScale() {
    // Waits as long as the growth lasts, so that settling does not cut it short.
    co_await engine::WaitForSeconds(scaleUpBigDur);
    ScaleUpdate(scaleToPos, scaleDownToDesiredScaleDur);
}

void UIAnimations::ScaleUpRepeat() {
    ScaleUpdate(scaleToPos / kPulseOvershoot, scaleUpBigDur);
    StartCoroutine(ScaleDownRepeat());
}

engine::Coroutine UIAnimations::ScaleDownRepeat() {
    co_await engine::WaitForSeconds(scaleUpBigDur);
    ScaleUpdate(scaleToPos, scaleDownToDesiredScaleDur);
    co_await engine::WaitForSeconds(scaleDownToDesiredScaleDur);
    // Closes the loop: at the default durations one pulse takes 0.15 + 0.1 = 0.25 s.
    ScaleUpRepeat();
}

void UIAnimations::MoveArrowDialougeUpAndDown() {
    engine::Vector3 target = transform()->localPosition();
    // Relative to where the arrow is now: from y = 100 it rises to 125, and the flipped flag then
    // brings it back to 100.
    target.y += goingDown ? -kBobHeight : kBobHeight;
    MoveUpdateToPos(target, kBobSeconds, [this] { MoveArrowDialougeUpAndDown(); });
    goingDown = !goingDown;
}

void UIAnimations::startSealAnimation() {
    transform()->SetLocalScale(scaleToPos / kSealStart);
    ScaleUpdate(scaleToPos, kSealSeconds);
}

void UIAnimations::RotateRepeat() {
    const engine::Vector3 e = transform()->localEulerAngles();
    RotationUpdateToAngle({e.x, e.y, e.z - 180.0f}, kHalfTurnSeconds, [this] { RotateRepeat(); });
}

void UIAnimations::moveTo(const engine::Vector3& position, float duration) {
    MoveUpdateToPos(position, duration, nullptr);
}

void UIAnimations::OnDisable() {
    StopAllCoroutines();
    StopMove();
    transform()->SetLocalScale(scaleToPos);
}
