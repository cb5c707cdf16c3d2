#pragma once
// Rasterises a TrueType font's glyphs into one coverage atlas (stb_truetype).
#include "platform/math/Vector.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

struct BakedGlyph {
    Vector2 boxMin;  // bottom-left of the glyph's box from the pen on the baseline, pixels, y up
    Vector2 boxMax;  // top-right
    Vector2 uvTopLeft;
    Vector2 uvBottomRight;
    float advance = 0;
};

struct BakedFont {
    float pixelHeight = 0;  // ascent to descent, in atlas pixels
    float ascent = 0;       // above the baseline
    float descent = 0;      // below the baseline, negative
    float lineGap = 0;
    std::vector<BakedGlyph> glyphs;  // one per codepoint from `first`
    int atlasWidth = 0;
    int atlasHeight = 0;
    std::vector<std::uint8_t> coverage;  // atlasWidth * atlasHeight
};

// Nothing when the data is no usable font. Glyphs lie at least `padding` pixels apart; the atlas is
// cut below its last row of glyphs.
std::optional<BakedFont> BakeFont(const std::vector<std::uint8_t>& ttf, float pixelHeight, char32_t first, int count,
                                  int padding = 1);

}  // namespace engine
