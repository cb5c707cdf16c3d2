/*
 * Clones the `star` template under the canvas, tweens the clone to the target and, on landing,
 * replays the target's pop and destroys the clone. StarFly runs that whole path, with
 * CanvasPointOf giving the start point and PlayStarFever the finish. Each call makes its own
 * clone, so flights can overlap.
 */
#include "ui/motion/GemFly.h"

#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/TweenSystem.h"

namespace {

constexpr float kFlightSeconds = 0.5f;

}  // namespace

engine::Vector3 CanvasPointOf(const engine::Vector3& worldPosition, const engine::Canvas& canvas) {
    const engine::UiRect pixels = canvas.pixelRect();
    const engine::Camera* camera = engine::Camera::main();
    const engine::Vector3 viewport = camera ? camera->WorldToViewportPoint(worldPosition) : engine::Vector3{0.5f, 0.5f, 0};
    // Viewport coordinates are fractions of the screen: (0.25, 0.5) on a 1920 by 1080 canvas gives
    // (480, 540). Depth is dropped.
    return {viewport.x * pixels.width(), viewport.y * pixels.height(), 0};
}

void PlayStarFever(engine::GameObject& target) {
    if (auto* animator = target.GetComponent<engine::Animator>()) animator->Play("starFever", -1, 0.0f);
    if (target.transform()->childCount() == 0) return;
    engine::GameObject* burst = target.transform()->GetChild(0)->gameObject();
    // Showing the burst again replays it.
    burst->SetActive(false);
    burst->SetActive(true);
    if (auto* particles = burst->GetComponent<engine::ParticleSystem>()) particles->Play();
}

void GemFly::StarFly(const engine::Vector3& worldPosition) {
    if (!star || !canvasScaler || !EndPos) return;
    engine::GameObject* flying = engine::Instantiate(star.get(), canvasScaler->transform());
    flying->transform()->SetPosition(CanvasPointOf(worldPosition, *canvasScaler));
    flying->SetActive(true);
    flying->transform()->SetLocalScale(engine::Vector3::one());
    // The end point is read once here, so a target that moves during the flight is not followed.
    engine::Tweens::Move(flying->transform(), EndPos->transform()->position(), kFlightSeconds)
        .SetEase(engine::Ease::OutSine)
        .OnComplete([target = EndPos, flying = engine::Ref<engine::GameObject>(flying)] {
            // Either object can be gone by the time the flight lands, so both references are
            // tested.
            if (target) PlayStarFever(*target);
            if (flying) engine::Destroy(flying.get());
        });
}
