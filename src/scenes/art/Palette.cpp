/*
 * Lays a character's paints out as a 4 by 4 grid of flat colour cells and reads them back. PaintUv
 * and PaletteTexture place cells through the same column and row helpers, so a coordinate stored
 * in a mesh finds the same paint in every palette built here. SampleTexel gives code on the CPU
 * the same lookup.
 */
#include "scenes/art/Palette.h"

#include <algorithm>
#include <cmath>

namespace Art {

namespace {

constexpr int kCellPixels = 4;  // wide enough that bilinear taps and mip levels stay in the cell
constexpr int kCellsPerRow = 4;
constexpr int kTextureSize = kCellPixels * kCellsPerRow;
// The grid must have a cell for every paint: 16 cells now hold 12.
static_assert(kCellsPerRow * kCellsPerRow >= static_cast<int>(kPaintCount));

constexpr engine::Color kUnpainted{0.6f, 0.6f, 0.62f};

std::uint8_t Byte(float channel) {
    // Clamping comes first because a value outside 0 to 255 would not fit the byte; 0.8 becomes
    // 204.
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

// Cells fill row by row in enum order: Accent is 6, so it sits in column 2, row 1.
int CellColumn(Paint paint) { return static_cast<int>(paint) % kCellsPerRow; }
int CellRow(Paint paint) { return static_cast<int>(paint) / kCellsPerRow; }

}  // namespace

PaletteColours BasePalette() {
    PaletteColours colours;
    colours.fill(kUnpainted);
    colours[static_cast<size_t>(Paint::Skin)] = {1.0f, 0.8f, 0.64f};
    colours[static_cast<size_t>(Paint::Suit)] = {0.86f, 0.88f, 0.92f};
    colours[static_cast<size_t>(Paint::Eye)] = {0.08f, 0.08f, 0.12f};
    colours[static_cast<size_t>(Paint::Sole)] = {0.96f, 0.96f, 0.96f};
    return colours;
}

PaletteColours Repainted(PaletteColours colours, std::span<const PaintColour> changes) {
    // Works on its own copy of the palette; if a paint is listed twice, the later change wins.
    for (const PaintColour& change : changes) colours[static_cast<size_t>(change.paint)] = change.color;
    return colours;
}

engine::Vector2 PaintUv(Paint paint) {
    const float centre = kCellPixels / 2.0f;
    // Accent gives (2 * 4 + 2) / 16 = 0.625 across and (1 * 4 + 2) / 16 = 0.375 down.
    return {(static_cast<float>(CellColumn(paint) * kCellPixels) + centre) / kTextureSize,
            (static_cast<float>(CellRow(paint) * kCellPixels) + centre) / kTextureSize};
}

engine::TexturePtr PaletteTexture(std::string name, const PaletteColours& colours) {
    auto texture = std::make_shared<engine::Texture>();
    texture->name = std::move(name);
    texture->width = kTextureSize;
    texture->height = kTextureSize;
    std::vector<std::uint8_t>& rgba = texture->EditPixels();
    // Cells without a paint stay opaque white.
    rgba.assign(static_cast<size_t>(kTextureSize * kTextureSize * 4), 255);
    for (size_t p = 0; p < kPaintCount; ++p) {
        const auto paint = static_cast<Paint>(p);
        const engine::Color& c = colours[p];
        for (int y = 0; y < kCellPixels; ++y) {
            for (int x = 0; x < kCellPixels; ++x) {
                const int px = CellColumn(paint) * kCellPixels + x;
                const int py = CellRow(paint) * kCellPixels + y;
                std::uint8_t* texel = &rgba[static_cast<size_t>((py * kTextureSize + px) * 4)];
                texel[0] = Byte(c.r);
                texel[1] = Byte(c.g);
                texel[2] = Byte(c.b);
                texel[3] = Byte(c.a);
            }
        }
    }
    return texture;
}

engine::Color SampleTexel(const engine::Texture& texture, engine::Vector2 uv) {
    const std::vector<std::uint8_t>& rgba = texture.Pixels();
    // Guards the indexing below against a texture with no size or too few bytes.
    if (texture.width <= 0 || texture.height <= 0 || rgba.size() < static_cast<size_t>(texture.width * texture.height * 4)) {
        return kUnpainted;
    }
    // Clamps instead of wrapping: a coordinate of 1.0 in a 16 pixel texture would be column 16 and
    // becomes 15.
    const int x = std::clamp(static_cast<int>(uv.x * static_cast<float>(texture.width)), 0, texture.width - 1);
    const int y = std::clamp(static_cast<int>(uv.y * static_cast<float>(texture.height)), 0, texture.height - 1);
    const std::uint8_t* texel = &rgba[static_cast<size_t>((y * texture.width + x) * 4)];
    return {texel[0] / 255.0f, texel[1] / 255.0f, texel[2] / 255.0f, texel[3] / 255.0f};
}

engine::Color PaletteColour(const engine::Texture& palette, Paint paint) { return SampleTexel(palette, PaintUv(paint)); }

engine::MaterialPtr PaletteMaterial(std::string name, const PaletteColours& colours) {
    auto material = std::make_shared<engine::Material>();
    // Copies the name for the texture, so this has to come before the name is moved into the
    // material.
    material->mainTexture = PaletteTexture(name, colours);
    material->name = std::move(name);
    return material;
}

}  // namespace Art
