/*
 * Checks the icon textures by their pixels. Three helpers reduce a texture to numbers: the alpha
 * at one point, the mean alpha, and the share of pixels in which two textures differ. The first
 * test holds the named icons to limits on those numbers and compares them in pairs; the second
 * asks for names that have no icon.
 */
#include "platform/log/Log.h"
#include "scenes/art/UiIcons.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {
float Alpha(const Texture& t, int x, int y) { return t.Pixels()[static_cast<size_t>((y * t.width + x) * 4 + 3)] / 255.0f; }

float Coverage(const Texture& t) {
    float sum = 0;
    for (int y = 0; y < t.height; ++y) {
        for (int x = 0; x < t.width; ++x) sum += Alpha(t, x, y);
    }
    return sum / static_cast<float>(t.width * t.height);
}

// Share of pixels that clearly differ in coverage or, premultiplied, in colour.
float Difference(const Texture& a, const Texture& b) {
    int differing = 0;
    for (size_t i = 0; i < a.Pixels().size(); i += 4) {
        const float alphaA = a.Pixels()[i + 3] / 255.0f, alphaB = b.Pixels()[i + 3] / 255.0f;
        bool differs = std::fabs(alphaA - alphaB) > 0.5f;
        for (size_t c = 0; c < 3; ++c) differs = differs || std::fabs(a.Pixels()[i + c] * alphaA - b.Pixels()[i + c] * alphaB) > 80;
        differing += differs ? 1 : 0;
    }
    return static_cast<float>(differing) / static_cast<float>(a.width * a.height);
}
}  // namespace

TEST(UiIcons, EveryIconIsADistinctShapeOnClearGround) {
    const auto names = UiIcons::Names();
    ASSERT_EQ(names.size(), 11u);
    for (std::string_view name : names) {
        SCOPED_TRACE(name);
        const TexturePtr icon = UiIcons::Get(name);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon, UiIcons::Get(name));  // cached
        ASSERT_EQ(icon->width, UiIcons::kIconSize);
        ASSERT_EQ(icon->Pixels().size(), static_cast<size_t>(icon->width * icon->height * 4));
        EXPECT_EQ(Alpha(*icon, 0, 0), 0);
        EXPECT_EQ(Alpha(*icon, icon->width - 1, icon->height - 1), 0);
        const float coverage = Coverage(*icon);
        EXPECT_GT(coverage, 0.1f);
        EXPECT_LT(coverage, 0.9f);
    }
    for (size_t i = 0; i < names.size(); ++i) {
        for (size_t j = i + 1; j < names.size(); ++j) {
            EXPECT_GT(Difference(*UiIcons::Get(names[i]), *UiIcons::Get(names[j])), 0.05f) << names[i] << " vs " << names[j];
        }
    }
}

TEST(UiIcons, UnknownNameLogsAndShowsAChecker) {
    // The capture has to exist before the lookup, or the message would be missed.
    Log::Capture log;
    const TexturePtr missing = UiIcons::Get("trophy");
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(log.Contains("trophy"));
    // An opaque corner tells the checker from a real icon, whose corners are clear.
    EXPECT_EQ(Alpha(*missing, 0, 0), 1);
    EXPECT_EQ(missing, UiIcons::Get("crown"));
}
