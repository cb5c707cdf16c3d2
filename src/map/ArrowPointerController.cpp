/*
 * Turns a HUD image towards a target in the world and places it on the screen each frame.
 * SetupTarget() supplies the target and the player; without a target Update() does nothing.
 * Update() first checks that the target's watched child is still active, then takes the angle from
 * world positions and the place from the main camera. The images are hidden while the target
 * itself is in view.
 */
#include "map/ArrowPointerController.h"

#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/window/Screen.h"

#include <algorithm>
#include <cmath>

void ArrowPointerController::Start() {
    arrowTransform = transform();
    ArrowImg = GetComponent<engine::Image>();
    arrowAnimator = GetComponent<engine::Animator>();
}

void ArrowPointerController::SetupTarget(engine::Transform* targetTransform, engine::Transform* player) {
    target = targetTransform;
    playerTransform = player;
}

void ArrowPointerController::Update() {
    if (!target) return;
    if (!TargetStillThere()) {
        SetEnabled(false);
        gameObject()->SetActive(false);
        return;
    }
    if (!playerTransform) {
        warn_("ArrowPointerController: {} has a target but no player to point from", gameObject()->name());
        return;
    }
    const engine::Vector3 player = playerTransform->position();
    const engine::Vector3 toTarget = target->position() - player;
    const float distance = toTarget.magnitude();
    // World x and z serve as the screen's right and up: a target straight along +x gives 0
    // degrees, one along +z gives 90.
    arrowTransform->SetRotation(
        engine::Quaternion::Euler(0, 0, std::atan2(toTarget.z, toTarget.x) * engine::Mathf::Rad2Deg));

    const engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        warn_("ArrowPointerController: no main camera; {} stays where it is", gameObject()->name());
        return;
    }
    // A target the player can see needs no arrow.
    const engine::Vector3 seen = camera->WorldToScreenPoint(target->position());
    SetShown(!InsideMargins(seen));
    // A target 2 units away puts the anchor at 1.5, one 10 away at 3.3, and one within 0.5 at the
    // player.
    const engine::Vector3 anchor =
        player + toTarget.normalized() * std::clamp(distance - kAnchorInset, 0.0f, kAnchorReach);
    // Screen pixels from the bottom-left corner, which is also where a root canvas places its elements.
    const engine::Vector3 screen = camera->WorldToScreenPoint(anchor);
    float x = screen.x;
    float y = screen.y;
    const float right = static_cast<float>(engine::Screen::width) - kEdgeMargin;
    const float top = static_cast<float>(engine::Screen::height) - kEdgeMargin;
    if (!InsideMargins(screen)) {
        // std::clamp needs a low bound that is not above its high one. On a screen 80 pixels wide
        // right is 30, so std::max lifts it to 50.
        x = std::clamp(x, kEdgeMargin, std::max(kEdgeMargin, right));
        y = std::clamp(y, kEdgeMargin, std::max(kEdgeMargin, top));
    }
    arrowTransform->SetPosition({x, y, screen.z});
}

bool ArrowPointerController::InsideMargins(const engine::Vector3& screen) {
    const float right = static_cast<float>(engine::Screen::width) - kEdgeMargin;
    const float top = static_cast<float>(engine::Screen::height) - kEdgeMargin;
    // A point behind the camera can still project to coordinates within the screen, which the z
    // test rules out.
    return screen.z > 0 && screen.x > kEdgeMargin && screen.y > kEdgeMargin && screen.x < right && screen.y < top;
}

bool ArrowPointerController::TargetStillThere() {
    if (target->childCount() == 0) {
        warn_("ArrowPointerController: target {} has no first child to watch; the arrow retires", target->name());
        return false;
    }
    return target->GetChild(0)->gameObject()->activeInHierarchy();
}

// Only the images switch, so Update() keeps running and can show the arrow again.
void ArrowPointerController::SetShown(bool shown) {
    for (const engine::Ref<engine::Image>* image : {&ArrowImg, &ArrowImg2nd, &ArrowImg3rd}) {
        if (*image) (*image)->SetEnabled(shown);
    }
}
