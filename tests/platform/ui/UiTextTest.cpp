/*
 * Checks text layout on the default font, the text widget that draws with it, and what happens
 * when a font cannot be read. The layout tests lay a string into a rectangle and reduce the glyph
 * quads to a bounding box or a line count, so the expectations are ranges and not exact glyph
 * metrics. The widget tests go through a whole UI scene instead and inspect the draw list built
 * from its world.
 */
#include "UiTestKit.h"

#include "platform/log/Log.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

using namespace engine;
using ui_test::UiScene;

namespace {
// 600 units wide and 200 high, centred on the origin with y pointing up, so an upper anchor means
// a large y.
const UiRect kBox{{-300, -100}, {300, 100}};

std::vector<UiLocalQuad> Lay(std::string_view text, TextStyle style, UiRect rect = kBox) {
    std::vector<UiLocalQuad> quads;
    LayoutText(*Font::Default(), text, style, rect, quads);
    return quads;
}

// Needs at least one quad, since the box starts from the first one and grows from there.
UiRect Bounds(const std::vector<UiLocalQuad>& quads) {
    UiRect b{quads.front().min, quads.front().max};
    for (const UiLocalQuad& q : quads) {
        b.min = {std::min(b.min.x, q.min.x), std::min(b.min.y, q.min.y)};
        b.max = {std::max(b.max.x, q.max.x), std::max(b.max.y, q.max.y)};
    }
    return b;
}

// Glyph centres within a line differ by a few units; lines are a line height (over 40) apart.
size_t LineCount(const std::vector<UiLocalQuad>& quads) {
    std::vector<float> centres;
    for (const UiLocalQuad& q : quads) centres.push_back((q.min.y + q.max.y) / 2);
    // Sorting by height makes a change of line show up as a gap between neighbours, whatever order
    // the quads came in.
    std::sort(centres.begin(), centres.end());
    size_t lines = centres.empty() ? 0 : 1;
    // Centres at 0, 3 and 48 leave gaps of 3 and 45; the second exceeds 20, so the count goes from
    // 1 to 2.
    for (size_t i = 1; i < centres.size(); ++i) lines += centres[i] - centres[i - 1] > 20 ? 1 : 0;
    return lines;
}
}  // namespace

TEST(UiText, DefaultFontIsBaked) {
    ASSERT_NE(Font::Default(), nullptr);
    const TexturePtr& atlas = Font::Default()->atlas();
    EXPECT_GT(atlas->width, 0);
    EXPECT_EQ(atlas->Pixels().size(), static_cast<size_t>(atlas->width * atlas->height * 4));
}

TEST(UiText, AlignmentPlacesTheBlockInTheRectangle) {
    struct Case {
        TextAnchor anchor;
        float h, v;  // -1 left/bottom, 0 centre, 1 right/top
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, -1, 1},     {TextAnchor::UpperCenter, 0, 1},  {TextAnchor::UpperRight, 1, 1},
        {TextAnchor::MiddleLeft, -1, 0},    {TextAnchor::MiddleCenter, 0, 0}, {TextAnchor::LowerRight, 1, -1},
    };
    constexpr float kSize = 50;
    constexpr float kBearing = kSize * 0.2f;  // glyph boxes sit a little inside the pen's line
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        const UiRect b = Bounds(Lay("HHH", {kSize, c.anchor}));
        EXPECT_GE(b.min.x, kBox.min.x);
        EXPECT_LE(b.max.x, kBox.max.x);
        EXPECT_GE(b.min.y, kBox.min.y);
        EXPECT_LE(b.max.y, kBox.max.y);
        // Each side's free room: the aligned side has almost none, a centred block as much on both.
        const float left = b.min.x - kBox.min.x, right = kBox.max.x - b.max.x;
        const float below = b.min.y - kBox.min.y, above = kBox.max.y - b.max.y;
        // For kSize 50 the limit is 10 units: UpperLeft must leave less than that on the left,
        // while for a centred anchor the room on the left and right must differ by less than that.
        EXPECT_LT(c.h < 0 ? left : c.h > 0 ? right : std::fabs(left - right), kBearing);
        // "H" spans baseline to cap height; the line box adds the ascent above and descent below.
        EXPECT_LT(c.v < 0 ? below : c.v > 0 ? above : std::fabs(below - above), kSize * 0.4f);
    }
}

TEST(UiText, LinesBreakAtNewlinesAndBetweenWordsWhenWrapping) {
    // 22 letters and 5 blanks, 27 characters in all, so the quad count below must be 22 however
    // the lines fall.
    const std::string words = "one two three four five six";
    EXPECT_EQ(LineCount(Lay(words, {40})), 1u);  // fits in 600 units
    const UiRect narrow{{-120, -300}, {120, 300}};
    const auto wrapped = Lay(words, {40}, narrow);
    EXPECT_GE(LineCount(wrapped), 3u);
    const UiRect b = Bounds(wrapped);
    EXPECT_GE(b.min.x, narrow.min.x);
    EXPECT_LE(b.max.x, narrow.max.x);
    // Blanks draw nothing, so every letter is there once.
    EXPECT_EQ(wrapped.size(), words.size() - 5);

    EXPECT_EQ(LineCount(Lay(words, {40, TextAnchor::MiddleCenter, 1, false}, narrow)), 1u);
    EXPECT_EQ(LineCount(Lay("LEVEL\n3", {40})), 2u);
    // A word longer than the line breaks where it overflows.
    EXPECT_GE(LineCount(Lay("MMMMMMMMMMMM", {40}, narrow)), 2u);
}

TEST(UiText, CharactersOutsideTheAtlasShowAsQuestionMarks) {
    // Three bytes make one character, so one quad is expected, not three.
    const auto unknown = Lay("\xE2\x82\xAC", {40});  // the euro sign
    const auto question = Lay("?", {40});
    ASSERT_EQ(unknown.size(), 1u);
    EXPECT_EQ(unknown[0].uvTopLeft, question[0].uvTopLeft);
    EXPECT_EQ(Lay("\xC3\xA9", {40}).size(), 1u);  // é is in the atlas
}

TEST(UiText, TextWidgetDrawsAtlasGlyphsInItsColourOverTheirShadows) {
    UiScene s;
    GameObject* label = CreateUiObject("label", s.MakeCanvas()->transform(), {600, 200});
    auto* text = label->AddComponent<Text>();
    text->text = "LEVEL 3";
    text->color = {1, 0.8f, 0, 1};
    const UiDrawList list = BuildUiDrawList(s.world, 1080, 1920);
    ASSERT_EQ(list.quads.size(), 12u);  // six glyphs, each over its shadow
    // All shadows come before all glyphs, so quad i is the shadow of quad i + 6 and no shadow can
    // cover a neighbouring letter.
    for (size_t i = 0; i < 6; ++i) {
        const UiQuad& shadow = list.quads[i];
        const UiQuad& glyph = list.quads[i + 6];
        EXPECT_EQ(glyph.texture, Font::Default()->atlas());
        EXPECT_EQ(glyph.color, text->color);
        EXPECT_EQ(shadow.texture, glyph.texture);
        EXPECT_EQ(shadow.color, text->shadowColor);
    }

    // With a fully clear shadow colour its quads are left out, not drawn invisibly: 6 remain of
    // the 12.
    text->shadowColor.a = 0;
    EXPECT_EQ(BuildUiDrawList(s.world, 1080, 1920).quads.size(), 6u);
}

TEST(UiText, UnreadableFontLogsAndDrawsNothing) {
    const std::string garbage = testing::TempDir() + "ui_not_a_font.ttf";
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before Font::Load reads them.
    std::ofstream(garbage) << "this is not a font, just some bytes long enough";
    for (const std::string& path : {std::string("/nonexistent/ui_font.ttf"), garbage, testing::TempDir()}) {
        SCOPED_TRACE(path);
        // The garbage path begins with the TempDir path, so one shared capture would let its
        // message satisfy the directory case too.
        Log::Capture log;
        EXPECT_EQ(Font::Load(path), nullptr);
        EXPECT_TRUE(log.Contains(path));
    }
    std::remove(garbage.c_str());

    UiScene s;
    auto* text = CreateUiObject("label", s.MakeCanvas()->transform(), {600, 200})->AddComponent<Text>();
    text->text = "gone";
    text->font = nullptr;
    EXPECT_TRUE(BuildUiDrawList(s.world, 1080, 1920).quads.empty());
}
