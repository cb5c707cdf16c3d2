/*
 * Empties a frame's plan for refilling and counts the draw calls a filled plan can take.
 */
#include "platform/render/FramePlan.h"

#include <algorithm>
#include <cstddef>

namespace engine {

void FramePlan::Clear() {
    // viewProjection keeps its old value, so it means something only while hasCamera is true.
    hasCamera = false;
    clearColor = Color::black();
    sky = false;
    skyTop = Color::black();
    eye = {};
    fog = {};
    light = {};
    instances.clear();
    bones.clear();
    opaque.clear();
    opaqueInView.clear();
    movingInLight.clear();
    backdrop.clear();
    transparent.clear();
    effects.Clear();
}

int FramePlan::DrawCallCount() const {
    const auto still = std::count_if(opaque.begin(), opaque.end(), [](const DrawBatch& b) { return b.stillCaster(); });
    // Moving casters are counted from movingInLight, so one outside the light's square adds
    // nothing.
    const auto casters = light.shadows ? still + static_cast<std::ptrdiff_t>(movingInLight.size()) : 0;
    return static_cast<int>(casters + opaqueInView.size() + backdrop.size() + (sky ? 1 : 0) + transparent.size() +
                            effects.runs().size());
}

}  // namespace engine
