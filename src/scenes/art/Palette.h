#pragma once
// The paints of a character: one small texture of colour cells that every runner mesh samples by
// its vertices' texture coordinates. A costume recolours a figure by handing it another palette
// of the same layout; the base body's cells are the same in every costume palette, so a material
// that borrows a costume's texture (the see-through look of invisibility) still paints the body.
#include "platform/math/Vector.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace Art {

enum class Paint : std::uint8_t {
    // The base body's cells.
    Skin,
    Suit,
    Eye,
    Sole,
    // The costumes' cells.
    Main,
    Trim,
    Accent,
    Hair,
    Dark,
    Light,
    Glow,
    Metal,
};
inline constexpr size_t kPaintCount = 12;

using PaletteColours = std::array<engine::Color, kPaintCount>;

struct PaintColour {
    Paint paint;
    engine::Color color;
};

// The base body's colours, and a neutral grey in every costume cell.
PaletteColours BasePalette();
PaletteColours Repainted(PaletteColours colours, std::span<const PaintColour> changes);

// The texture coordinate of a paint's cell centre: exact under filtering and mipmaps.
engine::Vector2 PaintUv(Paint paint);

engine::TexturePtr PaletteTexture(std::string name, const PaletteColours& colours);
// The texel at `uv`, without filtering; grey outside a malformed texture.
engine::Color SampleTexel(const engine::Texture& texture, engine::Vector2 uv);
engine::Color PaletteColour(const engine::Texture& palette, Paint paint);
// White, so the palette shows as painted.
engine::MaterialPtr PaletteMaterial(std::string name, const PaletteColours& colours);

}  // namespace Art
