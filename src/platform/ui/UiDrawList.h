#pragma once
// What the UI asks the renderer to draw on top of the 3D scene: textured, tinted quads in screen
// pixels (origin top-left, y down), back to front.
#include "platform/math/Vector.h"
#include "platform/render/Texture.h"

#include <vector>

namespace engine {

struct UiQuad {
    Vector2 min;                     // screen pixels, top-left corner (before rotation)
    Vector2 max;                     // screen pixels, bottom-right corner (before rotation)
    Vector2 uvMin{0, 0};             // at `min`; v = 0 is the texture's first row
    Vector2 uvMax{1, 1};             // at `max`; may be smaller than uvMin for a mirrored quad
    TexturePtr texture;              // null: a plain colour
    Color color = Color::white();    // multiplies the texture
    float rotationDegrees = 0.0f;    // about the quad's centre, counter-clockwise as seen on screen
    // Radial fill: below 1, only the sector swept clockwise from 12 o'clock through this fraction
    // of a full turn is drawn, measured about the quad's centre in its own (unrotated) corners.
    float radialFill = 1.0f;
};

struct UiDrawList {
    std::vector<UiQuad> quads;
};

}  // namespace engine
