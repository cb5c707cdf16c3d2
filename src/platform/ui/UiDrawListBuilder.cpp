/*
 * Builds the list of quads to draw: the layout is brought up to date, then each visited graphic
 * fills local quads, its enabled effects rewrite them, and the visible ones are mapped to screen
 * pixels and appended.
 */
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEffect.h"
#include "platform/ui/UiScreenQuad.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiWalk.h"

namespace engine {

namespace {
void AppendGraphic(const Graphic& graphic, float screenHeight, std::vector<UiLocalQuad>& scratch, UiDrawList& list) {
    const auto* rect = graphic.GetComponent<RectTransform>();
    if (!rect) return;
    scratch.clear();
    graphic.Populate(rect->rect(), scratch);
    // Each effect works on the previous one's output, so their order matters.
    for (const UiEffect* effect : graphic.gameObject()->GetComponents<UiEffect>()) {
        if (effect->enabled()) effect->Modify(scratch);
    }
    const UiAffine placement = UiAffine::Of(*graphic.transform());
    for (const UiLocalQuad& local : scratch) {
        if (local.color.a <= 0.0f) continue;
        if (auto quad = ToScreenQuad(placement, local, screenHeight)) list.quads.push_back(std::move(*quad));
    }
}
}  // namespace

UiDrawList UiSystem::BuildDrawList() {
    // Must come first, since the rectangles and placements below depend on it.
    LayOutIfChanged();
    const std::vector<Canvas*> canvases = RootCanvases();
    UiDrawList list;
    // One buffer serves all graphics, so its memory is reused.
    std::vector<UiLocalQuad> scratch;
    ForEachGraphic(canvases, [&](Graphic& graphic) { AppendGraphic(graphic, screen_.y, scratch, list); });
    return list;
}

}  // namespace engine
