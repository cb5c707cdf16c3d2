/*
 * Keeps a canvas registered with the current world's UI system while it is enabled, and lays its
 * object out for a given screen.
 */
#include "platform/ui/Canvas.h"

#include "platform/scene/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace engine {

// Asks from the parent upwards, so this canvas does not count as its own ancestor.
bool Canvas::isRootCanvas() const {
    Transform* parent = transform()->parent();
    return !parent || !parent->gameObject()->GetComponentInParent<Canvas>();
}

void Canvas::Awake() { RectTransform::Of(gameObject()); }

void Canvas::OnEnable() { UiSystem::For(World::Current()).AddCanvas(*this); }

void Canvas::OnDisable() { UiSystem::For(World::Current()).RemoveCanvas(*this); }

void Canvas::ApplyScreen(Vector2 screenPixels, const CanvasFit& fit) {
    screenPixels_ = screenPixels;
    fit_ = fit;
    RectTransform* rect = RectTransform::Of(gameObject());
    rect->SetAnchors({0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(fit.size);
    // With the pivot in the middle, half the screen size puts the bottom-left corner on pixel (0,
    // 0).
    transform()->SetPosition({screenPixels.x * 0.5f, screenPixels.y * 0.5f, 0});
    transform()->SetRotation(Quaternion::identity());
    transform()->SetLocalScale({fit.scale, fit.scale, 1});
}

}  // namespace engine
