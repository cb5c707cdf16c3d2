/*
 * Turns pointer events into two axes and moves the ring and handle to match. A press sets held_,
 * without which drags are ignored; lifting the pointer or disabling the component goes through
 * Release, which resets the state.
 */
#include "platform/ui/Joystick.h"

#include "platform/log/Log.h"

namespace engine {

void Joystick::Start() {
    if (!ring) Log::Info("ui: joystick '{}' has no ring; its axes stay at 0", gameObject()->name());
    // Hides the ring at first, unless a press is already being held.
    if (!held_) Release();
}

void Joystick::OnDisable() { Release(); }

void Joystick::OnPointerDown(const PointerEventData& event) {
    if (!ring) return;
    held_ = true;
    Transform* ringTransform = ring->transform();
    const float depth = ringTransform->position().z;
    // Must precede Follow, which measures the offset from the ring's new place. The ring keeps its
    // own depth.
    ringTransform->SetPosition({event.position.x, event.position.y, depth});
    ring->gameObject()->SetActive(true);
    Follow(event.position);
}

void Joystick::OnDrag(const PointerEventData& event) {
    if (held_) Follow(event.position);
}

void Joystick::OnPointerUp(const PointerEventData&) { Release(); }

void Joystick::Follow(Vector2 pointer) {
    if (!ring) return;
    const UiRect area = ring->rect();
    const float radius = area.width() * 0.5f;
    if (radius <= 0.0f) return;
    const Vector3 local = ring->transform()->InverseTransformPoint({pointer.x, pointer.y, 0});
    // Worked out in the ring's local space, so canvas scaling cancels out. With radius 100, a
    // pointer 150 to the right gives 1.5, which is then cut to 1.
    Vector2 offset = (Vector2{local.x, local.y} - area.center()) / radius;
    const float length = offset.magnitude();
    // Limits the length and not each axis, so the direction survives: (1, 1) becomes about (0.71,
    // 0.71).
    if (length > 1.0f) offset = offset / length;
    axes_ = offset;
    if (handle) {
        const Vector2 at = area.center() + offset * radius;
        handle->transform()->SetLocalPosition({at.x, at.y, handle->transform()->localPosition().z});
    }
}

void Joystick::Release() {
    held_ = false;
    axes_ = {};
    // The axes are already cleared by now, so they reset even without a ring.
    if (!ring) return;
    ring->gameObject()->SetActive(false);
    if (handle) {
        const Vector2 centre = ring->rect().center();
        handle->transform()->SetLocalPosition({centre.x, centre.y, handle->transform()->localPosition().z});
    }
}

}  // namespace engine
