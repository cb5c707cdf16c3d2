#pragma once
// The animation events a runner answers, forwarded by its model's AnimationFunction.
class IAnimation {
public:
    virtual ~IAnimation() = default;
    virtual void ClimbStart() = 0;
    virtual void ResetLeoTuong() = 0;
    virtual void ResetJump() = 0;
    virtual void DefaultRun() = 0;
    virtual void EndAction() = 0;
    virtual void JumpRoll() = 0;
};
