#include "runners/AnimationFunction.h"

#include "platform/physics/Physics.h"
#include "runners/AnimParameter.h"
#include "runners/Enemy.h"
#include "runners/PlayerController.h"
#include "runners/RunnerAnimatorNames.h"

#include <utility>

namespace {

constexpr float kMarkerRayLength = 1.0f;
constexpr float kMarkerLift = 0.01f;
// The feet stand on the surface the marker ray must find; a ray that starts on a face may miss it.
constexpr float kRayStartLift = 0.01f;

}  // namespace

void AnimationFunction::Awake() {
    if (isGhost) return;
    if (playerController) {
        animation = playerController.get();
    } else if (enemy) {
        animation = enemy.get();
    }
}

bool AnimationFunction::OnAnimationEvent(std::string_view name) {
    namespace Event = RunnerAnimator::Event;
    using Handler = void (AnimationFunction::*)();
    static constexpr std::pair<std::string_view, Handler> kHandlers[] = {
        {Event::ChangeNewPosition, &AnimationFunction::ChangeNewPosition},
        {Event::EndAction, &AnimationFunction::EndAction},
        {Event::ResetWallClimb, &AnimationFunction::ResetWallClimb},
        {Event::ResetJump, &AnimationFunction::ResetJump},
        {Event::ClimbStart, &AnimationFunction::ClimbStart},
        {Event::ResetLeoTuong, &AnimationFunction::ResetLeoTuong},
        {Event::DefaultRun, &AnimationFunction::DefaultRun},
        {Event::JumpRoll, &AnimationFunction::JumpRoll},
    };
    for (const auto& [event, handler] : kHandlers) {
        if (name != event) continue;
        (this->*handler)();
        return true;
    }
    return false;
}

void AnimationFunction::Update() {
    if (!transformCircle || !transformCircle->gameObject()->activeInHierarchy()) return;
    // Walls stand on the ground, so a wall under the runner is always nearer than the ground:
    // the nearest hit of one ray against both layers is the wall whenever there is one.
    const engine::Vector3 origin = transform()->position() + engine::Vector3::up() * kRayStartLift;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(origin, engine::Vector3::down(), kMarkerRayLength, layerGround | layerWall, &hit,
                                  engine::QueryTriggerInteraction::Ignore)) {
        return;
    }
    engine::Vector3 marker = transformCircle->position();
    marker.y = hit.point.y + kMarkerLift;
    transformCircle->SetPosition(marker);
}

void AnimationFunction::ChangeNewPosition() {
    engine::Transform* model = transform();
    engine::Transform* root = model->parent();
    if (!root || model->childCount() < 2 || model->GetChild(1)->childCount() < 1) return;
    // The root follows the bone in height and along its facing, keeping its sideways place; a
    // runner squared up to a wall along x gets onto the wall as one facing along z does.
    const engine::Vector3 bone = model->GetChild(1)->GetChild(0)->position();
    const engine::Vector3 sideways = root->right();
    engine::Vector3 shift = bone - root->position();
    shift -= sideways * engine::Vector3::Dot(shift, sideways);
    root->SetPosition(root->position() + shift);
}

void AnimationFunction::EndAction() {
    if (animation) animation->EndAction();
}

void AnimationFunction::ResetWallClimb() {
    if (animation && anim) anim->SetInteger(AnimParameter::wallclimb, 0);
}

void AnimationFunction::ResetJump() {
    if (animation) animation->ResetJump();
}

void AnimationFunction::ClimbStart() {
    if (animation) animation->ClimbStart();
}

void AnimationFunction::ResetLeoTuong() {
    if (animation) animation->ResetLeoTuong();
}

void AnimationFunction::DefaultRun() {
    if (animation) animation->DefaultRun();
}

void AnimationFunction::JumpRoll() {
    if (animation) animation->JumpRoll();
}
