#pragma once
// The primary pointer (touch or left mouse) and the back key. Front ends and bots feed events;
// the frame loop turns them into this frame's state.
#include "platform/math/Vector.h"

namespace engine {

class Input {
public:
    // Event feed, from any front end (window, bot, test), between frames.
    static void PointerDown(const Vector2& screenPosition);
    static void PointerMove(const Vector2& screenPosition);
    static void PointerUp(const Vector2& screenPosition);
    static void BackKey();

    // This frame's state.
    static bool GetPointerDown() { return state_.down; }
    static bool GetPointerUp() { return state_.up; }
    static bool GetPointer() { return state_.held; }
    static Vector2 pointerPosition() { return state_.position; }
    static bool GetBackKeyDown() { return state_.back; }

    static void BeginFrame();
    static void Reset();

private:
    struct State {
        bool down, up, held, back;
        Vector2 position;
    };
    static State state_;
    static State pending_;
};

}  // namespace engine
