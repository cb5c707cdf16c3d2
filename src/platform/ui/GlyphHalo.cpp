#include "platform/ui/GlyphHalo.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

// Coverage at a point between pixel centres, read as a clamped, linearly filtered texture would.
class CoverageReader {
public:
    CoverageReader(const std::vector<std::uint8_t>& coverage, int width, int height)
        : coverage_(coverage), width_(width), height_(height) {}

    float At(float x, float y) const {
        const float fx = std::floor(x), fy = std::floor(y);
        const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
        const float tx = x - fx, ty = y - fy;
        const float top = Pixel(x0, y0) * (1 - tx) + Pixel(x0 + 1, y0) * tx;
        const float bottom = Pixel(x0, y0 + 1) * (1 - tx) + Pixel(x0 + 1, y0 + 1) * tx;
        return (top * (1 - ty) + bottom * ty) / 255.0f;
    }

private:
    float Pixel(int x, int y) const {
        x = std::clamp(x, 0, width_ - 1);
        y = std::clamp(y, 0, height_ - 1);
        return coverage_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
    }

    const std::vector<std::uint8_t>& coverage_;
    int width_, height_;
};

}  // namespace

int HaloPadding(float radius) { return 2 * static_cast<int>(std::ceil(radius)) + 1; }

void SpreadIntoHalos(BakedFont& font, float radius) {
    const std::vector<std::uint8_t> glyphs = font.coverage;
    const CoverageReader reader(glyphs, font.atlasWidth, font.atlasHeight);
    const std::array<Vector2, 4> offsets{{{radius, radius}, {radius, -radius}, {-radius, radius}, {-radius, -radius}}};
    // Only pixels within the radius of a glyph's box change; the padding keeps the boxes apart.
    const int reach = static_cast<int>(std::ceil(radius)) + 1;
    for (const BakedGlyph& glyph : font.glyphs) {
        const int left = std::max(0, static_cast<int>(glyph.uvTopLeft.x * static_cast<float>(font.atlasWidth)) - reach);
        const int top = std::max(0, static_cast<int>(glyph.uvTopLeft.y * static_cast<float>(font.atlasHeight)) - reach);
        const int right = std::min(font.atlasWidth, static_cast<int>(glyph.uvBottomRight.x * static_cast<float>(font.atlasWidth)) + reach);
        const int bottom = std::min(font.atlasHeight, static_cast<int>(glyph.uvBottomRight.y * static_cast<float>(font.atlasHeight)) + reach);
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                // The copies blend over each other: what shows through all of them is the product.
                float through = 1.0f;
                for (const Vector2 offset : offsets) {
                    through *= 1.0f - reader.At(static_cast<float>(x) - offset.x, static_cast<float>(y) - offset.y);
                }
                font.coverage[static_cast<size_t>(y) * static_cast<size_t>(font.atlasWidth) + static_cast<size_t>(x)] =
                    static_cast<std::uint8_t>(std::lround((1.0f - through) * 255.0f));
            }
        }
    }
    const Vector2 grow{radius, radius};
    const Vector2 uvGrow{radius / static_cast<float>(font.atlasWidth), radius / static_cast<float>(font.atlasHeight)};
    for (BakedGlyph& glyph : font.glyphs) {
        glyph.boxMin = glyph.boxMin - grow;
        glyph.boxMax = glyph.boxMax + grow;
        glyph.uvTopLeft = glyph.uvTopLeft - uvGrow;
        glyph.uvBottomRight = glyph.uvBottomRight + uvGrow;
    }
}

}  // namespace engine
