#pragma once
// Walks of UI hierarchies in the order they draw: parents before children, siblings in order.
// Templates, so a walk over every element costs no call through a type-erased function.
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

#include <vector>

namespace engine {

namespace detail {
template <typename Visit>
void VisitActiveGraphics(const Transform& node, Visit& visit) {
    const GameObject* object = node.gameObject();
    if (!object->activeSelf() || object->destroyed()) return;
    for (Graphic* graphic : object->GetComponents<Graphic>()) {
        if (graphic->enabled()) visit(*graphic);
    }
    for (const Transform* child : node.children()) VisitActiveGraphics(*child, visit);
}
}  // namespace detail

// The enabled graphics of the canvases' active objects, back to front (canvases in the order given).
template <typename Visit>
void ForEachGraphic(const std::vector<Canvas*>& canvases, Visit&& visit) {
    for (const Canvas* canvas : canvases) detail::VisitActiveGraphics(*canvas->transform(), visit);
}

}  // namespace engine
