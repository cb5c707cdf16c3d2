#pragma once
// Places a string's glyphs in a rectangle: lines broken at '\n' and, when wrapping, between words
// (a word longer than the line is broken where it overflows); lines that do not fit vertically
// still draw, overflowing the rectangle.
#include "platform/ui/Font.h"
#include "platform/ui/UiLocalQuad.h"
#include "platform/ui/UiRect.h"

#include <string_view>
#include <vector>

namespace engine {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

struct TextStyle {
    float fontSize = 40;     // ascent to descent, reference units
    TextAnchor alignment = TextAnchor::MiddleCenter;
    float lineSpacing = 1;   // multiple of the font's line height
    bool wrap = true;
    Color color = Color::white();
};

void LayoutText(const Font& font, std::string_view utf8, const TextStyle& style, const UiRect& rect,
                std::vector<UiLocalQuad>& out);

}  // namespace engine
