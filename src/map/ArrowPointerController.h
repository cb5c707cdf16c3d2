#pragma once
// A HUD arrow that points from the player to a target (a gem, or the hunted enemy) while the
// target is off screen, pinned to the screen edge when its anchor is off screen too. It retires for good once the target's first child
// goes inactive (the gem was taken).
#include "platform/animation/Animator.h"
#include "platform/animation/WarnOnce.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"

class ArrowPointerController : public engine::Cloneable<ArrowPointerController> {
public:
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> arrowTransform;  // own, taken at start
    engine::Ref<engine::Transform> playerTransform;
    engine::Ref<engine::Image> ArrowImg;  // own, taken at start
    // Shown and hidden with ArrowImg.
    engine::Ref<engine::Image> ArrowImg2nd;
    engine::Ref<engine::Image> ArrowImg3rd;
    engine::Ref<engine::Animator> arrowAnimator;  // own, taken at start

    void Start() override;
    void Update() override;
    void SetupTarget(engine::Transform* targetTransform, engine::Transform* player);

private:
    // The world point the arrow marks lies on the way to the target, this far short of it and at
    // most kAnchorReach from the player.
    static constexpr float kAnchorInset = 0.5f;
    static constexpr float kAnchorReach = 3.3f;
    static constexpr float kEdgeMargin = 50.0f;  // pixels

    // In front of the camera and clear of the margin on every side.
    static bool InsideMargins(const engine::Vector3& screen);
    bool TargetStillThere();
    void SetShown(bool shown);

    engine::WarnOnce warn_;
};
