#pragma once
// How a screen canvas maps the 1080 × 1920 portrait reference onto the actual screen: one uniform
// scale, the largest at which the whole reference still fits (min(w / 1080, h / 1920)), and a
// canvas that covers the whole screen at that scale. The extra room on a wider or taller screen
// goes to whichever side the reference is short of; anchors decide what moves into it.
#include "platform/math/Vector.h"

namespace engine {

struct CanvasFit {
    float scale = 1.0f;  // screen pixels per reference unit
    Vector2 size;        // canvas size in reference units, at least the reference in both axes
};

// `screenPixels` must be positive in both axes (callers check).
CanvasFit FitCanvas(Vector2 referenceSize, Vector2 screenPixels);

}  // namespace engine
