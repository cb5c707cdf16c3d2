/*
 * Turns wanted stick axes into pointer events: a press in the stick's area, moves measured from
 * that press point, and a release at the last point sent. The press point and ring radius are
 * taken once per press and serve every drag until the finger lifts. A refused press sends no event
 * and leaves the finger up, so the next steering call tries again.
 */
#include "bot/JoystickFinger.h"

#include "platform/input/Input.h"
#include "platform/scene/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiAffine.h"
#include "platform/ui/UiSystem.h"

using engine::Vector2;

namespace {

// The drag stays inside the ring, so the handle never clamps and the axes keep their ratio.
constexpr float kReachOfRadius = 0.8f;
// Used when the ring has no size to measure.
constexpr float kFallbackRadiusPixels = 60.0f;
// The thumb rests low in the stick's area, off the middle of the screen where the runner is.
constexpr float kThumbHeightInArea = 0.25f;

engine::Vector2 ThumbPoint(engine::UiSystem& ui, const engine::RectTransform& area) {
    const engine::UiRect rect = area.rect();
    const Vector2 local{rect.center().x, rect.min.y + rect.height() * kThumbHeightInArea};
    return ui.UiToWindow(engine::UiAffine::Of(*area.transform()).Map(local));
}

// Half the ring's width times the length of its x axis: a width of 200 at scale 0.5 gives 50. The
// height is not looked at.
float RingRadiusPixels(const engine::Joystick& joystick) {
    if (!joystick.ring) return kFallbackRadiusPixels;
    const engine::RectTransform& ring = *joystick.ring;
    const float scale = engine::UiAffine::Of(*ring.transform()).xAxis.magnitude();
    const float radius = ring.rect().width() * 0.5f * scale;
    return radius > 0.0f ? radius : kFallbackRadiusPixels;
}

}  // namespace

Vector2 FingerOffset(Vector2 axes, float radiusPixels) {
    const float reach = radiusPixels * kReachOfRadius;
    // Window y runs downward, hence the minus: axes (0.5, 1) on a radius of 60 give a reach of 48
    // and an offset of (24, -48).
    return {axes.x * reach, -axes.y * reach};
}

bool JoystickFinger::Steer(engine::Joystick& joystick, Vector2 axes) {
    // The pressing call ignores the axes; dragging and the frame count start with the next one.
    if (!down_) return Press(joystick);
    ++framesDown_;
    lastPoint_ = pressPoint_ + FingerOffset(axes, radiusPixels_);
    engine::Input::PointerMove(lastPoint_);
    return true;
}

void JoystickFinger::Lift() {
    if (!down_) return;
    engine::Input::PointerUp(lastPoint_);
    down_ = false;
    framesDown_ = 0;
}

bool JoystickFinger::Press(engine::Joystick& joystick) {
    auto* area = joystick.GetComponent<engine::RectTransform>();
    if (!area) {
        warn_("autoplay: the joystick has no screen area; the bot cannot steer");
        return false;
    }
    engine::UiSystem& ui = engine::UiSystem::For(engine::World::Current());
    const Vector2 point = ThumbPoint(ui, *area);
    const engine::GameObject* hit = ui.RaycastAt(point);
    // The topmost target must belong to this very joystick, or the press would land on whatever
    // covers it.
    if (!hit || hit->GetComponentInParent<engine::Joystick>() != &joystick) {
        warn_("autoplay: the joystick's area is not the topmost target at ({}, {}); the bot cannot steer", point.x,
              point.y);
        return false;
    }
    engine::Input::PointerDown(point);
    down_ = true;
    framesDown_ = 0;
    // Setting the last point too lets a lift before any drag release where the finger went down.
    pressPoint_ = lastPoint_ = point;
    radiusPixels_ = RingRadiusPixels(joystick);
    return true;
}
