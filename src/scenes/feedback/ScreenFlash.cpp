/*
 * Keeps one countdown for the whole run of pulses, in unscaled time, and works out the tint's
 * alpha from what is left.
 */
#include "scenes/feedback/ScreenFlash.h"

#include "platform/time/Time.h"

#include <algorithm>
#include <cmath>

void ScreenFlash::Flash(const engine::Color& color, float seconds, int pulses) {
    color_ = color;
    seconds_ = seconds;
    left_ = seconds * static_cast<float>(std::max(pulses, 1));
}

void ScreenFlash::Update() {
    if (!image) return;
    left_ = std::max(0.0f, left_ - engine::Time::unscaledDeltaTime);
    engine::Color shown = color_;
    // Each pulse fades from its peak to nothing.
    const float within = left_ - seconds_ * std::floor((left_ - 1e-6f) / seconds_);
    // Two 0.5 s pulses start with left_ at 1.0: the small offset makes the floor 1, so within is
    // 0.5, the full peak, and not 0.
    shown.a = left_ > 0 ? color_.a * within / seconds_ : 0.0f;
    image->color = shown;
    image->SetEnabled(shown.a > 0);
}
