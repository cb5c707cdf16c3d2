#pragma once
// The UI's stock motions on top of BehaviorController: pop-in, endless pulse, bobbing arrow, seal
// stamp and endless spin. Disabling the element stops the pulse and the bob and puts it back at
// its resting scale; a spin runs on until another rotation replaces it.
#include "platform/schedule/Coroutine.h"
#include "ui/motion/BehaviorController.h"

class UIAnimations : public engine::Cloneable<UIAnimations, BehaviorController> {
public:
    float scaleUpBigDur = 0.15f;              // growing past the resting scale
    float scaleDownToDesiredScaleDur = 0.1f;  // settling back to it
    bool goingDown = false;                   // the arrow's next bob goes down
    engine::Vector3 scaleToPos = engine::Vector3::one();  // the resting local scale
    bool isRepeating = false;  // a pulse was started; kept by the element's users

    // Only while active in the scene: overshoots, then settles.
    void scalingToShow();
    void ScaleUpRepeat();
    void MoveArrowDialougeUpAndDown();
    void startSealAnimation();
    void RotateRepeat();
    void moveTo(const engine::Vector3& position, float duration);

    void OnDisable() override;

private:
    engine::Coroutine shrinkToDesiredScale();
    engine::Coroutine ScaleDownRepeat();
};
