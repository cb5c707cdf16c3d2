/*
 * Follows a glyph halo from the atlas to the screen. The first test runs SpreadIntoHalos on a
 * hand-made one-pixel font and checks both the coverage and the enlarged box; the second lays out
 * real text and checks when Outline::Modify draws those halos instead of four displaced copies of
 * each glyph.
 */
#include "platform/ui/GlyphHalo.h"
#include "platform/ui/Outline.h"
#include "platform/ui/TextLayout.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;

TEST(GlyphHalo, SpreadJoinsEachGlyphWithItsDiagonalCopies) {
    constexpr int kSide = 16;
    BakedFont font;
    font.atlasWidth = font.atlasHeight = kSide;
    font.coverage.assign(kSide * kSide, 0);
    font.coverage[8 * kSide + 8] = 255;  // a one-pixel glyph
    font.glyphs.push_back({{0, 0}, {1, 1}, {8.0f / kSide, 8.0f / kSide}, {9.0f / kSide, 9.0f / kSide}, 1});

    // The lone pixel at (8, 8) must land two pixels away on each diagonal and nowhere straight
    // above. The quad grows by the same 2 on each side: the box 0..1 becomes -2..3, and the
    // texture span 8..9 becomes 6..11 sixteenths.
    SpreadIntoHalos(font, 2);
    const auto at = [&](int x, int y) { return font.coverage[static_cast<size_t>(y * kSide + x)]; };
    for (const auto& [x, y] : {std::pair{6, 6}, {10, 6}, {6, 10}, {10, 10}}) EXPECT_EQ(at(x, y), 255) << x << "," << y;
    EXPECT_EQ(at(8, 8), 0) << "the glyph itself is drawn over its halo";
    EXPECT_EQ(at(8, 6), 0);
    const BakedGlyph& glyph = font.glyphs[0];
    EXPECT_EQ(glyph.boxMin, (Vector2{-2, -2}));
    EXPECT_EQ(glyph.boxMax, (Vector2{3, 3}));
    EXPECT_FLOAT_EQ(glyph.uvTopLeft.x, 6.0f / kSide);
    EXPECT_FLOAT_EQ(glyph.uvBottomRight.y, 11.0f / kSide);
}

TEST(GlyphHalo, AnOutlineOfTheHalosWidthDrawsOneHaloAGlyph) {
    const auto font = Font::Default();
    ASSERT_TRUE(font);
    constexpr float kSize = 50;
    const float width = kSize * Font::kHaloShare;
    struct Case {
        const char* what;
        Vector2 distance;
        bool halos;
    };
    const Case cases[] = {
        {"the halos' width", {width, -width}, true},
        {"either sign", {-width, width}, true},
        {"narrower", {width * 0.5f, -width * 0.5f}, false},
        {"uneven", {width, -width * 0.5f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<UiLocalQuad> quads;
        LayoutText(*font, "Ab", {kSize}, {{0, 0}, {400, 100}}, quads);
        ASSERT_EQ(quads.size(), 2u);
        // Modify rewrites `quads` in place, so the original glyph positions are kept for the
        // comparisons below.
        const std::vector<UiLocalQuad> glyphs = quads;
        Outline outline;
        outline.effectColor = {0, 0, 0, 0.5f};
        outline.effectDistance = c.distance;
        outline.Modify(quads);

        // For the two glyphs of "Ab" that makes 2 + 2 = 4 quads with halos and 8 + 2 = 10 with
        // copies.
        const size_t behind = c.halos ? glyphs.size() : glyphs.size() * 4;
        ASSERT_EQ(quads.size(), behind + glyphs.size());
        EXPECT_EQ(quads[behind].texture, font->atlas()) << "the glyphs go last, over their outline";
        for (size_t i = 0; i < behind; ++i) EXPECT_EQ(quads[i].color, (Color{0, 0, 0, 0.5f}));
        if (!c.halos) continue;
        for (size_t i = 0; i < glyphs.size(); ++i) {
            EXPECT_EQ(quads[i].texture, font->Halos()->atlas);
            EXPECT_NEAR(quads[i].min.x, glyphs[i].min.x - width, 1e-3);
            EXPECT_NEAR(quads[i].max.y, glyphs[i].max.y + width, 1e-3);
        }
    }
}
