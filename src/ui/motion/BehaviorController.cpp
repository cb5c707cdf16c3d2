/*
 * Starts tweens on the component's own transform and keeps their ids so that later calls can
 * cancel them. Moves and rotations with a callback pass through StartMove and StartRotation, and
 * the caller stores the returned id in the matching slot. The methods with "Update" in their move,
 * rotation or scale names cancel that slot before starting; MoveToPos and RotationToAngle start
 * without cancelling.
 */
#include "ui/motion/BehaviorController.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/TweenSystem.h"

using engine::Tweens::Cancel;

namespace {

// An empty callback is not attached, so callers may pass nullptr. The returned builder converts to
// the int id that the Start methods hand back.
engine::TweenSystem::Builder WithCallback(engine::TweenSystem::Builder tween, BehaviorController::Callback onComplete) {
    if (onComplete) tween.OnComplete(std::move(onComplete));
    return tween;
}

}  // namespace

int BehaviorController::StartMove(const engine::Vector3& position, float duration, engine::Ease ease,
                                  Callback onComplete) {
    return WithCallback(engine::Tweens::MoveLocal(transform(), position, duration).SetEase(ease), std::move(onComplete));
}

int BehaviorController::StartRotation(const engine::Vector3& angles, float duration, Callback onComplete) {
    return WithCallback(engine::Tweens::RotateLocal(transform(), angles, duration).SetEase(easeType),
                        std::move(onComplete));
}

// Leaves a running tween alone and overwrites its id, so StopMove then reaches only the new one.
// Use MoveUpdateToPos to replace a move.
void BehaviorController::MoveToPos(const engine::Vector3& position, float duration, Callback onComplete) {
    id = StartMove(position, duration, easeType, std::move(onComplete));
}

// The target is a world position, unlike in the other moves, which go through StartMove and are
// local.
void BehaviorController::MoveUpdate(const engine::Vector3& worldPosition, float duration) {
    Cancel(id);
    id = engine::Tweens::Move(transform(), worldPosition, duration).SetEase(easeType);
}

void BehaviorController::MoveUpdateToPos(const engine::Vector3& position, float duration, Callback onComplete) {
    MoveUpdateToPos(position, duration, easeType, std::move(onComplete));
}

void BehaviorController::MoveUpdateToPos(const engine::Vector3& position, float duration, engine::Ease ease,
                                         Callback onComplete) {
    Cancel(id);
    id = StartMove(position, duration, ease, std::move(onComplete));
}

void BehaviorController::MoveUpdateToPos(const engine::Vector3& position, float duration, bool /*fall*/,
                                         Callback onComplete) {
    // Passing an Ease selects the overload above; easeType plays no part in this move.
    MoveUpdateToPos(position, duration, engine::Ease::Linear, std::move(onComplete));
}

void BehaviorController::RotationUpdate(const engine::Vector3& angles) { RotationUpdate(angles, moveDuration); }

void BehaviorController::RotationUpdate(const engine::Vector3& angles, float duration) {
    Cancel(idrotation);
    idrotation = StartRotation(angles, duration, nullptr);
}

// Like MoveToPos, it does not cancel first; RotationUpdateToAngle does.
void BehaviorController::RotationToAngle(const engine::Vector3& angles, float duration, Callback onComplete) {
    idrotation = StartRotation(angles, duration, std::move(onComplete));
}

void BehaviorController::RotationUpdateToAngle(const engine::Vector3& angles, float duration, Callback onComplete) {
    Cancel(idrotation);
    idrotation = StartRotation(angles, duration, std::move(onComplete));
}

void BehaviorController::StopRotate() { Cancel(idrotation); }

void BehaviorController::StopMove() { Cancel(id); }

void BehaviorController::UpdateValue(float first, float last, std::function<void(float)> onValue) {
    // The tween's id is not kept, so StopMove and StopRotate do not end it, and a second call runs
    // alongside the first.
    engine::Tweens::Value(this, first, last, moveDuration, std::move(onValue)).SetEase(easeType);
}

void BehaviorController::ScaleUpdate(const engine::Vector3& scale) { ScaleUpdate(scale, moveDuration); }

void BehaviorController::ScaleUpdate(const engine::Vector3& scale, float duration) {
    // The slot is shared with moves, so scaling also ends a move in progress.
    Cancel(id);
    id = engine::Tweens::ScaleLocal(transform(), scale, duration).SetEase(easeType);
}
