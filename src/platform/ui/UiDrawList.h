#pragma once
// What the UI asks the renderer to draw on top of the 3D scene: textured, tinted quads in screen
// pixels (origin top-left, y down), back to front.
#include "platform/math/Vector.h"
#include "platform/render/Texture.h"

#include <vector>

namespace engine {

struct UiQuad {
    Vector2 min;                     // screen pixels, top-left corner
    Vector2 max;                     // screen pixels, bottom-right corner
    Vector2 uvMin{0, 0};
    Vector2 uvMax{1, 1};
    TexturePtr texture;              // null: a plain colour
    Color color = Color::white();
    float rotationDegrees = 0.0f;    // about the quad's centre
};

struct UiDrawList {
    std::vector<UiQuad> quads;
};

}  // namespace engine
