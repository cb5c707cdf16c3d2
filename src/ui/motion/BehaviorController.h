#pragma once
// Moves, rotates and scales its own object with tweens. Moving and scaling share one tween slot
// (`id`): an operation that cancels it first stops a running move as well as a running scale.
// Rotations have their own slot (`idrotation`). Positions are local except MoveUpdate's (world).
#include "platform/animation/Animator.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"

#include <functional>

class BehaviorController : public engine::Cloneable<BehaviorController> {
public:
    using Callback = std::function<void()>;

    engine::Ref<engine::Animator> animator;  // not used by the code
    bool invulnerable = false;               // not used by the code
    float moveDuration = 0.1f;               // for the operations that take no duration
    int id = 0;                              // the latest move or scale tween
    int idrotation = 0;                      // the latest rotation tween
    engine::Ease easeType = engine::Ease::Linear;

    void MoveToPos(const engine::Vector3& position, float duration, Callback onComplete);
    void MoveUpdate(const engine::Vector3& worldPosition, float duration);
    void MoveUpdateToPos(const engine::Vector3& position, float duration, Callback onComplete);
    void MoveUpdateToPos(const engine::Vector3& position, float duration, engine::Ease ease, Callback onComplete);
    // `fall` is ignored; the move is linear.
    void MoveUpdateToPos(const engine::Vector3& position, float duration, bool fall, Callback onComplete);

    void RotationUpdate(const engine::Vector3& angles);
    void RotationUpdate(const engine::Vector3& angles, float duration);
    void RotationToAngle(const engine::Vector3& angles, float duration, Callback onComplete);
    void RotationUpdateToAngle(const engine::Vector3& angles, float duration, Callback onComplete);
    void StopRotate();
    void StopMove();

    // Tweens a plain value over moveDuration, reporting every step.
    void UpdateValue(float first, float last, std::function<void(float)> onValue);

    void ScaleUpdate(const engine::Vector3& scale);
    void ScaleUpdate(const engine::Vector3& scale, float duration);

private:
    int StartMove(const engine::Vector3& position, float duration, engine::Ease ease, Callback onComplete);
    int StartRotation(const engine::Vector3& angles, float duration, Callback onComplete);
};
