/*
 * Depth-first walks of a UI hierarchy, each node before its children and siblings in child order.
 */
#include "platform/ui/UiWalk.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {
void VisitActive(const Transform& node, const std::function<void(Graphic&)>& visit) {
    const GameObject* object = node.gameObject();
    // Returning here skips the whole subtree, so an active child of an inactive parent is not
    // visited.
    if (!object->activeSelf() || object->destroyed()) return;
    for (Graphic* graphic : object->GetComponents<Graphic>()) {
        if (graphic->enabled()) visit(*graphic);
    }
    for (const Transform* child : node.children()) VisitActive(*child, visit);
}
}  // namespace

void ForEachGraphic(const std::vector<Canvas*>& canvases, const std::function<void(Graphic&)>& visit) {
    for (const Canvas* canvas : canvases) VisitActive(*canvas->transform(), visit);
}

// Leaves out the root and includes inactive objects. A child without a RectTransform is not
// visited, but its own children still are.
void ForEachRectBelow(const Transform& root, const std::function<void(RectTransform&)>& visit) {
    for (const Transform* child : root.children()) {
        if (auto* rect = child->gameObject()->GetComponent<RectTransform>()) visit(*rect);
        ForEachRectBelow(*child, visit);
    }
}

}  // namespace engine
