#pragma once
// The level timer's last seconds: the timer text swells on each whole second left and shrinks
// back, and settles at its size when time is added or the run ends.
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

class TimerPulse : public engine::Cloneable<TimerPulse> {
public:
    float warnBelow = 10.0f;  // seconds left

    void LateUpdate() override;

private:
    bool pulsing_ = false;
    engine::Vector3 rest_ = engine::Vector3::one();
};
