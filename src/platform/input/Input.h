#pragma once
// The primary pointer (touch or left mouse) and the back key. Front ends and bots feed events;
// the frame loop turns them into this frame's state.
#include "platform/math/Vector.h"

#include <cstdint>
#include <functional>

namespace engine {

// One event as a front end fed it; Pause and Resume are the app leaving the foreground and coming
// back, which the window hands to the world (World::SetApplicationPaused) and notes here.
enum class InputEventKind : std::uint8_t { PointerDown, PointerMove, PointerUp, BackKey, Pause, Resume };

struct InputEvent {
    InputEventKind kind = InputEventKind::PointerMove;
    Vector2 position;  // pointer events only

    bool operator==(const InputEvent&) const = default;
};

class Input {
public:
    using Listener = std::function<void(const InputEvent&)>;

    // Event feed, from any front end (window, bot, test), between frames.
    static void PointerDown(const Vector2& screenPosition);
    static void PointerMove(const Vector2& screenPosition);
    static void PointerUp(const Vector2& screenPosition);
    static void BackKey();
    static void NoteApplicationPause(bool paused);
    // Hears every event above, in the order fed (a run's recording keeps them); empty: nobody.
    static void SetListener(Listener listener);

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
    static Listener listener_;
};

}  // namespace engine
