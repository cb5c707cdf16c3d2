/*
 * Turns a string into glyph quads, with a shifted, recoloured copy beneath them when the shadow is
 * visible.
 */
#include "platform/ui/Text.h"

namespace engine {

void Text::Populate(const UiRect& rect, std::vector<UiLocalQuad>& out) const {
    if (!font) return;
    // Quads already in the vector stay untouched; the shadow covers only those appended from here
    // on.
    const size_t first = out.size();
    LayoutText(*font, text, {fontSize, alignment, lineSpacing, wrap, color}, rect, out);
    if (shadowColor.a <= 0.0f) return;
    // The shadows go first, under their glyphs.
    std::vector<UiLocalQuad> shadows(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());
    const Vector2 offset = shadowOffset * fontSize;
    for (UiLocalQuad& shadow : shadows) {
        shadow.min = shadow.min + offset;
        shadow.max = shadow.max + offset;
        // Text at alpha 0.5 with a 0.55 shadow gives 0.275.
        const float alpha = shadowColor.a * shadow.color.a;
        shadow.color = shadowColor;
        shadow.color.a = alpha;
    }
    out.insert(out.begin() + static_cast<std::ptrdiff_t>(first), shadows.begin(), shadows.end());
}

}  // namespace engine
