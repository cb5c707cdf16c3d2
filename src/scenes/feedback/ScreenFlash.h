#pragma once
// A full-screen tint over the whole UI that fades out: the flash of a blow, the alarm of a new
// chaser. Never in the way of the joystick.
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

class ScreenFlash : public engine::Cloneable<ScreenFlash> {
public:
    engine::Ref<engine::Image> image;  // stretched over the screen

    // Starts at `color` (its alpha the peak) and fades out over `seconds`, `pulses` times.
    void Flash(const engine::Color& color, float seconds, int pulses = 1);
    void Update() override;

private:
    engine::Color color_ = engine::Color::clear();
    float seconds_ = 0;
    float left_ = 0;
};
