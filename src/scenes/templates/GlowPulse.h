#pragma once
// Breathes its object's scale about the scale it started with: a halo that draws the eye.
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

class GlowPulse : public engine::Cloneable<GlowPulse> {
public:
    float period = 1.1f;      // seconds per breath
    float amplitude = 0.22f;  // share of the scale gained at the peak

    void Start() override;
    void Update() override;

private:
    engine::Vector3 rest_ = engine::Vector3::one();
};
