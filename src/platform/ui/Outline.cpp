#include "platform/ui/Outline.h"

#include "platform/ui/Font.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace engine {

namespace {

// Widths closer than this, in font pixels, draw the same border.
constexpr float kHaloTolerance = 0.25f;

// The quad's halo in place of its four copies, when it is a glyph of a font with halos of this
// width.
std::optional<UiLocalQuad> HaloOf(const UiLocalQuad& quad, Vector2 distance) {
    if (!quad.font) return std::nullopt;
    const float width = std::fabs(distance.x);
    if (std::fabs(width - std::fabs(distance.y)) > 1e-4f * std::max(width, 1.0f)) return std::nullopt;
    const Font& font = *quad.font;
    const BakedGlyph& glyph = font.Find(quad.codepoint);
    const float glyphPixels = glyph.boxMax.x - glyph.boxMin.x;
    if (glyphPixels <= 0.0f) return std::nullopt;
    const float unitsPerPixel = (quad.max.x - quad.min.x) / glyphPixels;
    const float radius = font.haloRadius();
    if (std::fabs(width / unitsPerPixel - radius) > kHaloTolerance) return std::nullopt;
    const GlyphHalos* halos = font.Halos();
    if (!halos) return std::nullopt;
    const BakedGlyph& spread = halos->glyphs[font.GlyphIndex(quad.codepoint)];
    UiLocalQuad halo = quad;
    const Vector2 grow{radius * unitsPerPixel, radius * unitsPerPixel};
    halo.min = quad.min - grow;
    halo.max = quad.max + grow;
    halo.uvTopLeft = spread.uvTopLeft;
    halo.uvBottomRight = spread.uvBottomRight;
    halo.texture = halos->atlas;
    halo.font = nullptr;
    return halo;
}

}  // namespace

Color Outline::CopyColor(const UiLocalQuad& quad) const {
    Color color = effectColor;
    if (useGraphicAlpha) color.a *= quad.color.a;
    return color;
}

void Outline::Modify(std::vector<UiLocalQuad>& quads) const {
    const Vector2 d = effectDistance;
    const std::array<Vector2, 4> offsets{{{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}}};
    std::vector<UiLocalQuad> result;
    result.reserve(quads.size() * (offsets.size() + 1));
    // Copies of one colour blend to the same picture in any order, so halos can go first.
    std::vector<const UiLocalQuad*> copied;
    for (const UiLocalQuad& quad : quads) {
        if (auto halo = HaloOf(quad, d)) {
            halo->color = CopyColor(quad);
            result.push_back(*halo);
        } else {
            copied.push_back(&quad);
        }
    }
    for (const Vector2 offset : offsets) {
        for (const UiLocalQuad* quad : copied) {
            UiLocalQuad copy = *quad;
            copy.min = quad->min + offset;
            copy.max = quad->max + offset;
            copy.color = CopyColor(*quad);
            result.push_back(copy);
        }
    }
    result.insert(result.end(), quads.begin(), quads.end());
    quads = std::move(result);
}

}  // namespace engine
