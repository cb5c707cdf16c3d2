#pragma once
// A finger on the on-screen joystick, fed through Input exactly as a touch would be: it goes
// down low in the stick's area (where the ring then appears) and, from the next frame on, drags
// to the press point plus the wanted axes times most of the ring's radius.
#include "platform/animation/WarnOnce.h"
#include "platform/math/Vector.h"
#include "platform/ui/Joystick.h"

// The window-pixel offset (y down) that gives `axes` (y up) on a ring of `radiusPixels`.
engine::Vector2 FingerOffset(engine::Vector2 axes, float radiusPixels);

class JoystickFinger {
public:
    // Presses when up (false when the stick's area cannot be pressed); drags toward `axes`
    // when already down.
    bool Steer(engine::Joystick& joystick, engine::Vector2 axes);
    void Lift();

    bool down() const { return down_; }
    // Frames the finger has been steering since its press.
    int framesDown() const { return framesDown_; }

private:
    bool Press(engine::Joystick& joystick);

    bool down_ = false;
    int framesDown_ = 0;
    engine::Vector2 pressPoint_;
    engine::Vector2 lastPoint_;
    float radiusPixels_ = 0.0f;
    engine::WarnOnce warn_;
};
