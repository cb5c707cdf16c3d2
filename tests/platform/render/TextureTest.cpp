/*
 * Checks when textures are painted. Texture::Painted keeps a painter function and runs it on the
 * first call to Pixels or EditPixels, and IconPainter::Render gives a texture that must not change
 * when the painter gets more layers later.
 */
#include "platform/render/Texture.h"
#include "platform/ui/IconPainter.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;

namespace {
// A 1×1 texture whose painter counts its runs.
TexturePtr CountingTexture(int& runs) {
    // The painter keeps a reference to the counter, so the counter must outlive the texture.
    return Texture::Painted("counted", 1, 1, [&runs] {
        ++runs;
        return std::vector<std::uint8_t>{1, 2, 3, 4};
    });
}
}  // namespace

TEST(Texture, APaintedTextureIsPaintedOnceOnTheFirstAskForItsPixels) {
    const struct {
        const char* ask;
        std::function<const std::vector<std::uint8_t>&(Texture&)> pixels;
    } cases[] = {
        {"read", [](Texture& t) -> const std::vector<std::uint8_t>& { return t.Pixels(); }},
        {"edit", [](Texture& t) -> const std::vector<std::uint8_t>& { return t.EditPixels(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ask);
        int runs = 0;
        const TexturePtr texture = CountingTexture(runs);
        EXPECT_EQ(texture->width, 1);  // the size is there for layout before any painting
        EXPECT_EQ(texture->height, 1);
        EXPECT_EQ(runs, 0);
        EXPECT_EQ(c.pixels(*texture), (std::vector<std::uint8_t>{1, 2, 3, 4}));
        // A second ask returns the stored bytes, so runs stays at 1.
        EXPECT_EQ(texture->Pixels(), (std::vector<std::uint8_t>{1, 2, 3, 4}));
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(texture->version, 0);  // painting late is not a change of the pixels
    }
}

TEST(Texture, AnIconShowsItsLayersAsTheyWereWhenRendered) {
    IconPainter painter(8);
    painter.Fill(IconShapes::Circle({0, 0}, 0.5f), {1, 0, 0});
    const TexturePtr early = painter.Render("early");
    const TexturePtr alike = IconPainter(8).Fill(IconShapes::Circle({0, 0}, 0.5f), {1, 0, 0}).Render("alike");
    painter.Fill(IconShapes::Box({-1, -1}, {1, 1}), {0, 0, 1});  // after the render: not in it
    // The pixels are first asked for after the box was added, so they can't be made from the
    // painter's current layers.
    ASSERT_EQ(early->Pixels().size(), 8u * 8u * 4u);
    EXPECT_EQ(early->Pixels(), alike->Pixels());
    EXPECT_NE(early->Pixels(), painter.Render("late")->Pixels());
}
