#pragma once
// A thumb on the screens' buttons, fed through Input as a touch would be: it goes down at the
// centre of a button's rectangle in one frame and comes up there in the next, and only when the
// button is what a touch there would hit (shown, popped in, not covered by another screen).
#include "platform/scene/GameObject.h"

class ScreenTaps {
public:
    // Starts a tap on the active button named `name`; false when no such button can be touched
    // now (the caller tries again later).
    bool Tap(std::string_view name);
    // Lifts a finger that went down in the last frame; call every frame.
    void Update();
    bool busy() const { return down_; }

private:
    bool down_ = false;
    engine::Vector2 point_;
};
