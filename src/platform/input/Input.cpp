#include "platform/input/Input.h"

namespace engine {

Input::State Input::state_{};
Input::State Input::pending_{};
Input::Listener Input::listener_;

namespace {

void Tell(const Input::Listener& listener, InputEventKind kind, const Vector2& position = {}) {
    if (listener) listener({kind, position});
}

}  // namespace

void Input::PointerDown(const Vector2& p) {
    Tell(listener_, InputEventKind::PointerDown, p);
    pending_.down = true;
    pending_.held = true;
    pending_.position = p;
}

void Input::PointerMove(const Vector2& p) {
    Tell(listener_, InputEventKind::PointerMove, p);
    pending_.position = p;
}

void Input::PointerUp(const Vector2& p) {
    Tell(listener_, InputEventKind::PointerUp, p);
    pending_.up = true;
    pending_.held = false;
    pending_.position = p;
}

void Input::BackKey() {
    Tell(listener_, InputEventKind::BackKey);
    pending_.back = true;
}

void Input::NoteApplicationPause(bool paused) {
    Tell(listener_, paused ? InputEventKind::Pause : InputEventKind::Resume);
}

void Input::SetListener(Listener listener) { listener_ = std::move(listener); }

void Input::BeginFrame() {
    // Edges last one frame; a press and release between two frames still shows both, and `held`
    // is the pointer's state after the later of them, which tells their order.
    state_ = pending_;
    pending_.down = pending_.up = pending_.back = false;
}

void Input::Reset() {
    state_ = pending_ = State{};
    listener_ = nullptr;
}

}  // namespace engine
