/*
 * Checks HalveImage on small RGBA images with hand-computed results, comparing both the size and
 * the bytes.
 */
#include "platform/render/MipChain.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace engine;

TEST(RenderMipChain, EachLevelHalvesTheSizeAndAveragesTheTexelsItCovers) {
    struct Case {
        const char* what;
        PixelImage image;
        PixelImage expected;
    };
    // Each channel is averaged on its own. In the 2x2 row green sums to 42 and 10.5 becomes 11,
    // while red sums to 1 and 0.25 becomes 0; the 3x1 row averages 10 and 20 to 15 and ignores
    // 250.
    const std::vector<Case> cases{
        {"2x2 rounds the mean to nearest", {2, 2, {0, 10, 255, 1, 1, 10, 255, 2, 0, 11, 0, 1, 0, 11, 0, 2}},
         {1, 1, {0, 11, 128, 2}}},
        {"a column keeps its width of 1", {1, 4, {0, 0, 0, 0, 8, 8, 8, 8, 100, 100, 100, 100, 200, 200, 200, 200}},
         {1, 2, {4, 4, 4, 4, 150, 150, 150, 150}}},
        {"an odd width drops its last column", {3, 1, {10, 10, 10, 10, 20, 20, 20, 20, 250, 250, 250, 250}},
         {1, 1, {15, 15, 15, 15}}},
    };
    for (const Case& c : cases) {
        const PixelImage level = HalveImage(c.image);
        EXPECT_EQ(level.width, c.expected.width) << c.what;
        EXPECT_EQ(level.height, c.expected.height) << c.what;
        EXPECT_EQ(level.rgba, c.expected.rgba) << c.what;
    }
}
