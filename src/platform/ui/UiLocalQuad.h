#pragma once
// A quad as a graphic builds it: in its element's local space (reference units, y up), before the
// element's transform places it on screen.
#include "platform/math/Vector.h"
#include "platform/render/Texture.h"

namespace engine {

class Font;

struct UiLocalQuad {
    Vector2 min;                      // bottom-left
    Vector2 max;                      // top-right
    Vector2 uvTopLeft{0, 0};          // v = 0 is the texture's first row
    Vector2 uvBottomRight{1, 1};
    TexturePtr texture;
    Color color = Color::white();
    float radialFill = 1.0f;          // see UiQuad
    const Font* font = nullptr;       // a glyph's, for effects that draw from its font
    char32_t codepoint = 0;
};

}  // namespace engine
