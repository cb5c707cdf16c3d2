#include "app-icons/AppIcons.h"
#include "app-icons/IcoFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

using AppIcons::Shape;

namespace {
const std::uint8_t* Pixel(const engine::PixelImage& image, int x, int y) {
    return &image.rgba[static_cast<size_t>((y * image.width + x) * 4)];
}

// Distance of a pixel's centre from the image's centre, as a fraction of half its side.
float FromCentre(const engine::PixelImage& image, int x, int y) {
    const float half = static_cast<float>(image.width) / 2.0f;
    return std::hypot(static_cast<float>(x) + 0.5f - half, static_cast<float>(y) + 0.5f - half) / half;
}

std::uint32_t Read32(const std::vector<std::uint8_t>& bytes, size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}
}  // namespace

TEST(AppIcons, EachShapeKeepsItsPictureWhereLaunchersShowIt) {
    struct Case {
        Shape shape;
        int size;
        bool clearCorners;
    };
    for (const Case& c : {Case{Shape::Rounded, 192, true}, Case{Shape::Rounded, 512, true}, Case{Shape::Maskable, 512, false}}) {
        SCOPED_TRACE(c.size);
        const engine::PixelImage icon = AppIcons::Paint(c.size, c.shape);
        ASSERT_EQ(icon.width, c.size);
        ASSERT_EQ(icon.rgba.size(), static_cast<size_t>(c.size * c.size * 4));
        EXPECT_EQ(Pixel(icon, 0, 0)[3], c.clearCorners ? 0 : 255);
        EXPECT_EQ(Pixel(icon, c.size / 2, c.size / 2)[3], 255);
        // The gem's blue at the middle, unlike the dark tile.
        EXPECT_GT(Pixel(icon, c.size / 2, c.size / 2)[2], 150);
        if (c.shape != Shape::Maskable) continue;
        // Outside the safe circle (four fifths of the side's half) a mask may cut: only the tile there.
        const std::uint8_t* tile = Pixel(icon, 0, 0);
        for (int y = 0; y < c.size; ++y) {
            for (int x = 0; x < c.size; ++x) {
                if (FromCentre(icon, x, y) <= 0.8f) continue;
                ASSERT_TRUE(std::equal(tile, tile + 4, Pixel(icon, x, y))) << x << "," << y;
            }
        }
    }
}

TEST(AppIcons, TheFaviconIsAnIconFileOfThePicture) {
    engine::PixelImage image{2, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}};
    const std::vector<std::uint8_t> ico = IcoFile::Encode(image);
    ASSERT_EQ(ico.size(), 6u + 16u + 40u + 2u * 2u * 4u + 2u * 4u);
    EXPECT_EQ(ico[2], 1);  // an icon
    EXPECT_EQ(ico[4], 1);  // one picture
    EXPECT_EQ(ico[6], 2);
    EXPECT_EQ(ico[7], 2);
    EXPECT_EQ(Read32(ico, 14), ico.size() - 22);  // the picture's bytes
    EXPECT_EQ(Read32(ico, 18), 22u);               // where they start
    EXPECT_EQ(Read32(ico, 22 + 8), 4u);            // twice the height: colour rows and mask
    // Bottom row first, blue-green-red-alpha.
    const size_t pixels = 22 + 40;
    EXPECT_EQ(std::vector<std::uint8_t>(ico.begin() + pixels, ico.begin() + pixels + 4), (std::vector<std::uint8_t>{11, 10, 9, 12}));
    EXPECT_EQ(std::vector<std::uint8_t>(ico.begin() + pixels + 12, ico.begin() + pixels + 16), (std::vector<std::uint8_t>{7, 6, 5, 8}));
}
