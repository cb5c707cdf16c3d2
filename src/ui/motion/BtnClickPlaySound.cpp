/*
 * Scales the button towards 0.85 on press and back to 1 on release, both through ScaleTo.
 */
#include "ui/motion/BtnClickPlaySound.h"

#include "platform/scene/Transform.h"
#include "platform/tween/TweenSystem.h"

namespace {

constexpr float kHeldScale = 0.85f;
constexpr float kPressSeconds = 0.1f;

}  // namespace

void BtnClickPlaySound::OnPointerDown(const engine::PointerEventData& /*event*/) { ScaleTo(kHeldScale); }

void BtnClickPlaySound::OnPointerUp(const engine::PointerEventData& /*event*/) { ScaleTo(1.0f); }

void BtnClickPlaySound::ScaleTo(float scale) {
    const engine::Vector3 current = transform()->localScale();
    // Only x is tested; at zero the target equals the current scale.
    const engine::Vector3 target = current.x > 0 ? engine::Vector3::one() * scale : current;
    // A quick release would otherwise leave two tweens pulling on the scale.
    engine::Tweens::Cancel(tween_);
    tween_ = engine::Tweens::ScaleLocal(transform(), target, kPressSeconds);
}
