/*
 * Generates the data of the map themes from one table of colours. For each row a brick texture is
 * painted pixel by pixel, and the ground and sky colours are copied beside it, so one index picks
 * the same theme in all three lists.
 */
#include "scenes/ThemeTextures.h"

#include <array>
#include <cstdint>

namespace {

struct Theme {
    const char* name;
    engine::Color brick, mortar, ground, sky;
};

// Keep the order: the backdrop receives these textures as a list and matches its skylines to them
// by position.
constexpr std::array<Theme, 4> kThemes{{
    {"terracotta", {0.80f, 0.42f, 0.30f}, {0.93f, 0.85f, 0.75f}, {0.55f, 0.75f, 0.45f}, {0.55f, 0.80f, 0.95f}},
    {"concrete", {0.62f, 0.64f, 0.68f}, {0.45f, 0.47f, 0.52f}, {0.40f, 0.42f, 0.46f}, {0.75f, 0.80f, 0.88f}},
    {"sandstone", {0.90f, 0.78f, 0.52f}, {0.72f, 0.58f, 0.36f}, {0.86f, 0.74f, 0.50f}, {0.98f, 0.80f, 0.58f}},
    {"neon", {0.25f, 0.18f, 0.45f}, {0.85f, 0.30f, 0.75f}, {0.12f, 0.10f, 0.22f}, {0.08f, 0.06f, 0.18f}},
}};

// Adding 0.5 rounds to the nearest value instead of cutting off: 0.85 gives 216.75, then 217.25,
// stored as 217. Channels must lie between 0 and 1 to fit a byte.
std::uint8_t Byte(float channel) { return static_cast<std::uint8_t>(channel * 255.0f + 0.5f); }

// Running-bond bricks: rows of 8 pixels, bricks of 16, offset by half on odd rows.
engine::TexturePtr BrickTexture(const Theme& theme) {
    // Holds 8 rows of 4 bricks. The even number of rows and whole number of bricks let the pattern
    // continue across the edges when the texture repeats.
    constexpr int kSize = 64;
    auto texture = std::make_shared<engine::Texture>();
    texture->name = theme.name;
    texture->width = texture->height = kSize;
    std::vector<std::uint8_t>& rgba = texture->EditPixels();
    rgba.resize(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const int row = y / 8;
            // On row 0 the upright joints fall at x = 0, 16, 32 and 48. On row 1, x = 8 becomes
            // 16, so they move to 8, 24, 40 and 56.
            const int shifted = x + (row % 2) * 8;
            const bool mortar = y % 8 == 0 || shifted % 16 == 0;
            const engine::Color c = mortar ? theme.mortar : theme.brick;
            std::uint8_t* p = &rgba[static_cast<size_t>((y * kSize + x) * 4)];
            p[0] = Byte(c.r);
            p[1] = Byte(c.g);
            p[2] = Byte(c.b);
            p[3] = 255;
        }
    }
    return texture;
}

MapThemes MakeMapThemes() {
    MapThemes themes;
    for (const Theme& theme : kThemes) {
        themes.textures.push_back(BrickTexture(theme));
        themes.ground.push_back(theme.ground);
        themes.sky.push_back(theme.sky);
    }
    return themes;
}

}  // namespace

MapThemes BuildMapThemes() {
    static const MapThemes themes = MakeMapThemes();
    return themes;
}
