/*
 * Presses buttons by name through Input, one finger at a time. Tap puts the finger down and
 * remembers the point; Update lifts it at that same point, and until then further taps are
 * refused.
 */
#include "bot/ScreenTaps.h"

#include "platform/input/Input.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

bool ScreenTaps::Tap(std::string_view name) {
    if (down_) return false;
    engine::World& world = engine::World::Current();
    engine::GameObject* object = world.Find(name);
    auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
    if (!button || !button->isActiveAndEnabled()) return false;
    engine::UiSystem& ui = engine::UiSystem::For(world);
    const engine::Vector2 point = ui.WindowPointOf(*object->GetComponent<engine::RectTransform>());
    const engine::GameObject* hit = ui.RaycastAt(point);
    // The hit object may be a child of the button, so its parents are searched for the same
    // button.
    if (!hit || hit->GetComponentInParent<engine::Button>() != button) return false;
    engine::Input::PointerDown(point);
    down_ = true;
    point_ = point;
    return true;
}

// Belongs before the frame's Tap: called after it, press and release would fall in one frame.
void ScreenTaps::Update() {
    if (!down_) return;
    engine::Input::PointerUp(point_);
    down_ = false;
}
