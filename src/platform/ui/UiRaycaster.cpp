/*
 * Hit-tests a point by walking the graphics back to front and letting each later hit replace the
 * earlier one, so the survivor is the one drawn on top.
 */
#include "platform/ui/UiRaycaster.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiAffine.h"
#include "platform/ui/UiWalk.h"

namespace engine {

GameObject* RaycastUi(const std::vector<Canvas*>& canvasesBackToFront, Vector2 uiPoint) {
    GameObject* topmost = nullptr;
    ForEachGraphic(canvasesBackToFront, [&](Graphic& graphic) {
        if (!graphic.raycastTarget) return;
        const auto* rect = graphic.GetComponent<RectTransform>();
        if (!rect) return;
        const auto local = UiAffine::Of(*graphic.transform()).Unmap(uiPoint);
        // An empty result from Unmap counts as a miss.
        if (local && rect->rect().Contains(*local)) topmost = graphic.gameObject();
    });
    return topmost;
}

}  // namespace engine
