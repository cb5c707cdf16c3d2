#pragma once
// Sits on a runner's model (the runner's first child; also on each ghost copy): receives the
// model's animation events and forwards them to the runner, and keeps the ground marker under
// the runner. A ghost copy forwards nothing but still moves its root on ChangeNewPosition.
#include "platform/animation/AnimationEventReceiver.h"
#include "platform/animation/Animator.h"
#include "platform/physics/LayerMask.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

class Enemy;
class PlayerController;
class Runner;

class AnimationFunction : public engine::Cloneable<AnimationFunction>, public engine::AnimationEventReceiver {
public:
    bool isGhost = false;
    engine::Ref<engine::Animator> anim;
    engine::Ref<PlayerController> playerController;
    engine::Ref<Enemy> enemy;
    engine::Ref<Runner> animation;  // where events go; chosen in Awake
    engine::Ref<engine::Transform> transformCircle;  // ground marker shown during play
    engine::LayerMask layerGround;
    engine::LayerMask layerWall;

    void Awake() override;
    void Update() override;
    bool OnAnimationEvent(std::string_view name) override;

    // Events sent by the clips.
    void ChangeNewPosition();
    void EndAction();
    void ResetWallClimb();
    void ResetJump();
    void ClimbStart();
    void ResetLeoTuong();
    void DefaultRun();
    void JumpRoll();
};
