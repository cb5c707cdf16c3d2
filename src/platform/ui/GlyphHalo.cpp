#include "platform/ui/GlyphHalo.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

// The atlas's coverage read at a fixed shift from whole pixels, as a linearly filtered texture
// reads it: the shift's four texels and their weights are the same for every pixel.
class ShiftedReader {
public:
    // `border` pixels of no coverage around the atlas keep every read of a shift up to it inside.
    ShiftedReader(const BakedFont& font, int border) : width_(font.atlasWidth + 2 * border), border_(border) {
        padded_.assign(static_cast<size_t>(width_) * static_cast<size_t>(font.atlasHeight + 2 * border), 0.0f);
        for (int y = 0; y < font.atlasHeight; ++y) {
            for (int x = 0; x < font.atlasWidth; ++x) {
                padded_[Index(x, y)] = font.coverage[static_cast<size_t>(y * font.atlasWidth + x)] / 255.0f;
            }
        }
    }

    struct Tap {
        std::ptrdiff_t step;  // from a pixel to the shift's top-left texel
        float topLeft, topRight, bottomLeft, bottomRight;
    };
    Tap TapAt(Vector2 shift) const {
        const float fx = std::floor(shift.x), fy = std::floor(shift.y);
        const float tx = shift.x - fx, ty = shift.y - fy;
        return {static_cast<std::ptrdiff_t>(fy) * width_ + static_cast<std::ptrdiff_t>(fx),
                (1 - tx) * (1 - ty), tx * (1 - ty), (1 - tx) * ty, tx * ty};
    }
    float Read(int x, int y, const Tap& tap) const {
        const float* p = padded_.data() + static_cast<std::ptrdiff_t>(Index(x, y)) + tap.step;
        return p[0] * tap.topLeft + p[1] * tap.topRight + p[width_] * tap.bottomLeft + p[width_ + 1] * tap.bottomRight;
    }

private:
    size_t Index(int x, int y) const { return static_cast<size_t>((y + border_) * width_ + x + border_); }

    std::vector<float> padded_;
    int width_, border_;
};

}  // namespace

int HaloPadding(float radius) { return 2 * static_cast<int>(std::ceil(radius)) + 1; }

void SpreadIntoHalos(BakedFont& font, float radius) {
    // Only pixels within the radius of a glyph's box change; the padding keeps the boxes apart.
    const int reach = static_cast<int>(std::ceil(radius)) + 1;
    const ShiftedReader reader(font, 2 * reach);
    std::array<ShiftedReader::Tap, 4> taps;
    const std::array<Vector2, 4> offsets{{{radius, radius}, {radius, -radius}, {-radius, radius}, {-radius, -radius}}};
    // A copy shifted by the offset shows at each pixel what lies the offset back.
    std::transform(offsets.begin(), offsets.end(), taps.begin(),
                   [&](Vector2 offset) { return reader.TapAt(Vector2{0, 0} - offset); });
    for (const BakedGlyph& glyph : font.glyphs) {
        const int left = std::max(0, static_cast<int>(glyph.uvTopLeft.x * static_cast<float>(font.atlasWidth)) - reach);
        const int top = std::max(0, static_cast<int>(glyph.uvTopLeft.y * static_cast<float>(font.atlasHeight)) - reach);
        const int right = std::min(font.atlasWidth, static_cast<int>(glyph.uvBottomRight.x * static_cast<float>(font.atlasWidth)) + reach);
        const int bottom = std::min(font.atlasHeight, static_cast<int>(glyph.uvBottomRight.y * static_cast<float>(font.atlasHeight)) + reach);
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                // The copies blend over each other: what shows through all of them is the product.
                float through = 1.0f;
                for (const ShiftedReader::Tap& tap : taps) through *= 1.0f - reader.Read(x, y, tap);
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
