/*
 * Derives the uniform scale and the canvas size from the screen size.
 */
#include "platform/ui/CanvasFit.h"

#include <algorithm>

namespace engine {

CanvasFit FitCanvas(Vector2 referenceSize, Vector2 screenPixels) {
    // For 540 × 1200 pixels this is min(0.5, 0.625) = 0.5, so the canvas is 1080 × 2400 units.
    const float scale = std::min(screenPixels.x / referenceSize.x, screenPixels.y / referenceSize.y);
    return {scale, screenPixels / scale};
}

}  // namespace engine
