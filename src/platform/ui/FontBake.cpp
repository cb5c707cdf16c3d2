#include "platform/ui/FontBake.h"

// The only translation unit with stb_truetype's implementation; static, so another library's copy
// cannot clash with it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wshadow"
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

#include <algorithm>
#include <array>

namespace engine {

namespace {
// Tall, as the atlas is cut below its glyphs; under 1024 wide, so two fit side by side in the UI
// atlas with their gutters and its white slot.
constexpr std::array<std::array<int, 2>, 3> kAtlasSizes{{{512, 512}, {992, 1024}, {2048, 2048}}};

// Packs every glyph's box into the atlas first and rasterises only once they all fit, so trying a
// size too small costs no rendering.
bool Pack(BakedFont& font, const stbtt_fontinfo& info, std::vector<stbtt_packedchar>& chars, char32_t first, int padding) {
    stbtt_pack_context context;
    if (!stbtt_PackBegin(&context, font.coverage.data(), font.atlasWidth, font.atlasHeight, 0, padding, nullptr)) {
        return false;
    }
    stbtt_pack_range range{};
    range.font_size = font.pixelHeight;
    range.first_unicode_codepoint_in_range = static_cast<int>(first);
    range.num_chars = static_cast<int>(chars.size());
    range.chardata_for_range = chars.data();
    std::vector<stbrp_rect> rects(chars.size());
    const int count = stbtt_PackFontRangesGatherRects(&context, &info, &range, 1, rects.data());
    stbtt_PackFontRangesPackRects(&context, rects.data(), count);
    const bool fits = std::all_of(rects.begin(), rects.begin() + count, [](const stbrp_rect& r) { return r.was_packed; });
    const bool packed = fits && stbtt_PackFontRangesRenderIntoRects(&context, &info, &range, 1, rects.data()) != 0;
    stbtt_PackEnd(&context);
    return packed;
}

// Drops the rows below the last glyph (and its padding), keeping a height of whole gutters so the
// UI atlas still takes it.
void CutBelowGlyphs(BakedFont& font, const std::vector<stbtt_packedchar>& chars, int padding) {
    constexpr int kRowMultiple = 8;
    int used = 0;
    for (const stbtt_packedchar& c : chars) used = std::max(used, static_cast<int>(c.y1) + padding);
    const int height = std::min(font.atlasHeight, (used + kRowMultiple - 1) / kRowMultiple * kRowMultiple);
    font.atlasHeight = std::max(height, kRowMultiple);
    font.coverage.resize(static_cast<size_t>(font.atlasWidth) * static_cast<size_t>(font.atlasHeight));
}
}  // namespace

std::optional<BakedFont> BakeFont(const std::vector<std::uint8_t>& ttf, float pixelHeight, char32_t first, int count,
                                  int padding) {
    // stb_truetype trusts the file: refuse anything too short to hold a font's table directory.
    constexpr size_t kTableDirectorySize = 12;
    stbtt_fontinfo info;
    if (ttf.size() < kTableDirectorySize || count <= 0 || padding < 1) return std::nullopt;
    const int offset = stbtt_GetFontOffsetForIndex(ttf.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&info, ttf.data(), offset)) return std::nullopt;

    BakedFont font;
    font.pixelHeight = pixelHeight;
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
    const float scale = stbtt_ScaleForPixelHeight(&info, pixelHeight);
    font.ascent = static_cast<float>(ascent) * scale;
    font.descent = static_cast<float>(descent) * scale;
    font.lineGap = static_cast<float>(lineGap) * scale;

    std::vector<stbtt_packedchar> chars(static_cast<size_t>(count));
    bool packed = false;
    for (const auto& [width, height] : kAtlasSizes) {
        font.atlasWidth = width;
        font.atlasHeight = height;
        font.coverage.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
        if ((packed = Pack(font, info, chars, first, padding))) break;
    }
    if (!packed) return std::nullopt;
    CutBelowGlyphs(font, chars, padding);

    const float w = static_cast<float>(font.atlasWidth);
    const float h = static_cast<float>(font.atlasHeight);
    font.glyphs.reserve(chars.size());
    for (const stbtt_packedchar& c : chars) {
        font.glyphs.push_back({{c.xoff, -c.yoff2},
                               {c.xoff2, -c.yoff},
                               {static_cast<float>(c.x0) / w, static_cast<float>(c.y0) / h},
                               {static_cast<float>(c.x1) / w, static_cast<float>(c.y1) / h},
                               c.xadvance});
    }
    return font;
}

}  // namespace engine
