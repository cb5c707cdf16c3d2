/*
 * Starts the screens' motion from component hooks: showing an object sets a start state and then
 * runs tweens, a coroutine or a camera change, so each new show replays the effect. The burst and
 * the rising message tween their own transforms and images, while the popping and pulsing
 * components hand the scaling to UIAnimations. The win view keeps the camera framing it replaced
 * from its show to its hide. Dimming instead polls its button in LateUpdate and acts only on a
 * change.
 */
#include "scenes/screens/ScreenMotions.h"

#include "flow/GameManager.h"
#include "platform/animation/AnimationClipBuilder.h"
#include "platform/animation/AnimatorControllerBuilder.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Image.h"
#include "ui/motion/UIAnimations.h"

namespace {

constexpr float kBurstStartScale = 0.3f;
constexpr float kBurstEndScale = 1.6f;
constexpr float kCloseUpFieldOfView = 40.0f;
constexpr engine::Vector3 kCloseUpFollow{0.0f, 0.95f, -0.9f};
constexpr engine::Vector3 kCloseUpTracked{0.0f, 0.1f, 0.0f};
constexpr float kPopSeconds = 0.35f;

// Looked up afresh on each call and null without a manager or a camera, so callers test the
// result.
engine::VirtualCamera* GameCamera() {
    GameManager* manager = GameManager::Instance();
    return manager ? manager->virtualCamera.get() : nullptr;
}

}  // namespace

void UiBurst::OnEnable() {
    for (engine::Transform* ray : transform()->children()) {
        ray->SetLocalScale(engine::Vector3::one() * kBurstStartScale);
        engine::Tweens::ScaleLocal(ray, engine::Vector3::one() * kBurstEndScale, seconds).SetEase(engine::Ease::OutCubic);
        // The spark sits on a child of the ray's holder.
        for (engine::Image* image : ray->gameObject()->GetComponentsInChildren<engine::Image>(true)) {
            // The last burst left the alpha at 0, so it is set back to 1 before fading; the tint
            // itself stays the same at both ends.
            engine::Color from = image->color;
            from.a = 1.0f;
            engine::Color to = from;
            to.a = 0.0f;
            image->color = from;
            engine::Tweens::Value(image, from, to, seconds, [image = engine::Ref<engine::Image>(image)](const engine::Color& c) {
                if (image) image->color = c;
            });
        }
    }
}

void MessageRise::OnEnable() {
    // Stored on the first show only. Each rise ends 160 units higher by default, so reading the
    // position again would start the third show 320 units too high.
    if (!restAt_) restAt_ = transform()->localPosition();
    transform()->SetLocalPosition(*restAt_);
    transform()->SetLocalScale(engine::Vector3::one() * 0.6f);
    engine::Tweens::ScaleLocal(transform(), engine::Vector3::one(), 0.2f).SetEase(engine::Ease::OutBack);
    engine::Tweens::MoveLocal(transform(), *restAt_ + engine::Vector3{0, rise, 0}, seconds).SetEase(engine::Ease::OutSine);
}

void WinOverView::OnEnable() {
    engine::VirtualCamera* camera = GameCamera();
    auto* body = camera ? camera->GetComponent<engine::VirtualCameraBody>() : nullptr;
    auto* aim = camera ? camera->GetComponent<engine::VirtualCameraAim>() : nullptr;
    if (!body || !aim) return;
    // Must come before the writes below, or the close-up itself would be saved as the framing to
    // restore.
    saved_ = Framing{camera->fieldOfView, body->followOffset, aim->trackedObjectOffset};
    camera->fieldOfView = kCloseUpFieldOfView;
    body->followOffset = kCloseUpFollow;
    aim->trackedObjectOffset = kCloseUpTracked;
}

void WinOverView::OnDisable() {
    engine::VirtualCamera* camera = GameCamera();
    auto* body = camera ? camera->GetComponent<engine::VirtualCameraBody>() : nullptr;
    auto* aim = camera ? camera->GetComponent<engine::VirtualCameraAim>() : nullptr;
    if (!saved_ || !body || !aim) return;
    camera->fieldOfView = saved_->fieldOfView;
    body->followOffset = saved_->followOffset;
    aim->trackedObjectOffset = saved_->trackedObjectOffset;
    // Cleared so that a later hide without a successful show leaves the camera alone.
    saved_.reset();
}

engine::ControllerPtr StarFeverController(const std::string& bone) {
    // The peak key falls at 0.35 × 0.35 s, about 0.12 s, which leaves some 0.23 s to settle.
    const engine::ClipPtr pop = engine::AnimationClipBuilder("starFever", kPopSeconds)
                                    .Scale(bone, 0.0f, engine::Vector3::one())
                                    .Scale(bone, kPopSeconds * 0.35f, engine::Vector3::one() * 1.35f)
                                    .Scale(bone, kPopSeconds, engine::Vector3::one())
                                    .Build();
    engine::AnimatorControllerBuilder counter("diamond counter");
    counter.State("Idle");
    counter.State("starFever", pop);
    // Waits for the whole clip. No transition leads out of "Idle", so the pop has to be played by
    // its state name.
    counter.Transition("starFever", "Idle").ExitTime(1.0f);
    return counter.Build();
}

void PopInSequence::OnEnable() {
    for (const engine::Ref<UIAnimations>& element : elements) {
        if (element) element->transform()->SetLocalScale(engine::Vector3::zero());
    }
    StartCoroutine(PopAll());
}

engine::Coroutine PopInSequence::PopAll() {
    for (const engine::Ref<UIAnimations>& element : elements) {
        // The wait comes first: at 0.12 s the third element pops after 0.36 s. An empty reference
        // still uses up its interval.
        co_await engine::WaitForSeconds(interval);
        if (element) element->scalingToShow();
    }
}

void PulseOnEnable::OnEnable() {
    auto* pulse = GetComponent<UIAnimations>();
    if (pulse && pulse->enabled()) pulse->ScaleUpRepeat();
}

void DimWhenDisabled::LateUpdate() {
    const auto* button = GetComponent<engine::Button>();
    // An empty optional never equals a bool, so the first pass with a button goes on to record the
    // alphas.
    if (!button || shownEnabled_ == button->enabled()) return;
    if (!shownEnabled_) {
        // The face's pictures and texts, not the button's own image (its invisible pointer target).
        for (engine::Transform* child : transform()->children()) {
            for (engine::Graphic* graphic : child->gameObject()->GetComponentsInChildren<engine::Graphic>(true)) {
                graphics_.emplace_back(graphic, graphic->color.a);
            }
        }
    }
    shownEnabled_ = button->enabled();
    // Computed from the recorded alpha, so repeated switches don't add up: 0.5 dims to 0.2 and
    // returns to 0.5.
    for (const auto& [graphic, alpha] : graphics_) {
        if (graphic) graphic->color.a = *shownEnabled_ ? alpha : alpha * dimmedAlpha;
    }
}
