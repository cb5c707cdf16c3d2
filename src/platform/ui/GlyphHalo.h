#pragma once
// A font's glyphs spread into the area their outline covers, baked once so an outline
// draws one quad a glyph instead of four shifted copies.
#include "platform/ui/FontBake.h"
#include "platform/render/Texture.h"

namespace engine {

struct GlyphHalos {
    float radius = 0;                // font pixels
    std::vector<BakedGlyph> glyphs;  // the font's, in its order, boxes grown by the radius
    TexturePtr atlas;
};

// Padding that keeps glyphs apart once spread by `radius`.
int HaloPadding(float radius);

// Joins each glyph's coverage with its copies shifted diagonally by `radius` pixels each way, as an
// outline of that width draws them, and grows boxes and texture coordinates by the radius. The
// font must be baked with HaloPadding(radius).
void SpreadIntoHalos(BakedFont& font, float radius);

}  // namespace engine
