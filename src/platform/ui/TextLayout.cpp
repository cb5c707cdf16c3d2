/*
 * Turns a UTF-8 string into one textured quad per visible glyph, appended to the caller's list in
 * the element's local space. The string is decoded to code points and split into index ranges, one
 * per line; the block's height then follows from the line count, and each line is aligned by its
 * own width. Measuring and drawing use the same scale and the same tab substitution, so breaks and
 * alignment agree with what is drawn.
 */
#include "platform/ui/TextLayout.h"

#include "platform/ui/Utf8.h"

namespace engine {

namespace {
// Half-open range of indices into the decoded text; the newline or blank a line was broken at
// belongs to no line.
struct Line {
    size_t begin, end;
};

class Layouter {
public:
    Layouter(const Font& font, const TextStyle& style)
        : font_(font), scale_(style.fontSize / font.metrics().pixelHeight), wrap_(style.wrap) {}

    static char32_t Shown(char32_t c) { return c == '\t' ? U' ' : c; }
    float Advance(char32_t c) const { return font_.Find(Shown(c)).advance * scale_; }
    float Width(const std::u32string& text, size_t begin, size_t end) const {
        float width = 0;
        for (size_t i = begin; i < end; ++i) width += Advance(text[i]);
        return width;
    }
    // Without trailing blanks, which should not push an aligned line off centre.
    float VisibleWidth(const std::u32string& text, Line line) const {
        while (line.end > line.begin && Shown(text[line.end - 1]) == U' ') --line.end;
        return Width(text, line.begin, line.end);
    }

    // The `<=` gives empty text and text after a final newline a line of their own: "a\n" yields
    // {0,1} and {2,2}. The result is therefore never empty, which the `lines.size() - 1` in
    // LayoutText relies on.
    std::vector<Line> BreakLines(const std::u32string& text, float maxWidth) const {
        std::vector<Line> lines;
        size_t paragraph = 0;
        while (paragraph <= text.size()) {
            size_t end = text.find(U'\n', paragraph);
            if (end == std::u32string::npos) end = text.size();
            BreakParagraph(text, paragraph, end, maxWidth, lines);
            paragraph = end + 1;
        }
        return lines;
    }

private:
    void BreakParagraph(const std::u32string& text, size_t begin, size_t end, float maxWidth,
                        std::vector<Line>& lines) const {
        size_t lineStart = begin;
        size_t lastBlank = std::u32string::npos;
        for (size_t i = begin; wrap_ && i < end; ++i) {
            const bool blank = Shown(text[i]) == U' ';
            // Blanks never force a break, so they may hang past the edge. `i > lineStart` keeps at
            // least one character on a line, however narrow the rectangle. With equal advances and
            // room for four, "ab cd" overflows at 'd' and breaks at the blank: {0,2}, then {3,5}.
            if (!blank && i > lineStart && Width(text, lineStart, i + 1) > maxWidth) {
                const bool atBlank = lastBlank != std::u32string::npos;
                lines.push_back({lineStart, atBlank ? lastBlank : i});
                lineStart = atBlank ? lastBlank + 1 : i;
                lastBlank = std::u32string::npos;
            }
            if (blank) lastBlank = i;
        }
        lines.push_back({lineStart, end});
    }

    const Font& font_;
    float scale_;
    bool wrap_;
};

// Both fractions depend on TextAnchor's order, three columns per row: MiddleRight is 5, so 5 % 3
// gives 1.0 across and 5 / 3 gives 0.5 up.
float HorizontalFraction(TextAnchor a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
float VerticalFraction(TextAnchor a) { return 1.0f - static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }
}  // namespace

void LayoutText(const Font& font, std::string_view utf8, const TextStyle& style, const UiRect& rect,
                std::vector<UiLocalQuad>& out) {
    if (utf8.empty() || style.fontSize <= 0) return;
    const std::u32string text = DecodeUtf8(utf8);
    const Layouter layouter(font, style);
    const std::vector<Line> lines = layouter.BreakLines(text, rect.width());

    const BakedFont& m = font.metrics();
    const float scale = style.fontSize / m.pixelHeight;
    const float lineHeight = (m.ascent - m.descent + m.lineGap) * scale * style.lineSpacing;
    const float blockHeight = (m.ascent - m.descent) * scale + lineHeight * static_cast<float>(lines.size() - 1);
    // The block's top sits at the anchor's fraction of the free height.
    const float v = VerticalFraction(style.alignment);
    // For a rectangle from 0 to 100 and a block of 40, the top is 100, 70 or 40 for upper, middle
    // and lower.
    const float top = rect.min.y + blockHeight + (rect.height() - blockHeight) * v;
    const float h = HorizontalFraction(style.alignment);

    float baseline = top - m.ascent * scale;
    for (const Line& line : lines) {
        float pen = rect.min.x + (rect.width() - layouter.VisibleWidth(text, line)) * h;
        for (size_t i = line.begin; i < line.end; ++i) {
            const char32_t shown = Layouter::Shown(text[i]);
            const BakedGlyph& glyph = font.Find(shown);
            // A glyph with an empty box adds no quad but still moves the pen.
            if (glyph.boxMax.x > glyph.boxMin.x && glyph.boxMax.y > glyph.boxMin.y) {
                out.push_back({{pen + glyph.boxMin.x * scale, baseline + glyph.boxMin.y * scale},
                               {pen + glyph.boxMax.x * scale, baseline + glyph.boxMax.y * scale},
                               glyph.uvTopLeft,
                               glyph.uvBottomRight,
                               font.atlas(),
                               style.color,
                               1.0f,
                               &font,
                               shown});
            }
            pen += glyph.advance * scale;
        }
        baseline -= lineHeight;
    }
}

}  // namespace engine
