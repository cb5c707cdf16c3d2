/*
 * Swings the object between the scale it had at Start and that scale times 1 + amplitude, 1.22 by
 * default, on a sine of the global clock.
 */
#include "scenes/templates/GlowPulse.h"

#include "platform/math/Mathf.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

#include <cmath>

void GlowPulse::Start() { rest_ = transform()->localScale(); }

void GlowPulse::Update() {
    const float phase = engine::Time::time / period * 2.0f * engine::Mathf::PI;
    transform()->SetLocalScale(rest_ * (1.0f + amplitude * 0.5f * (1.0f + std::sin(phase))));
}
