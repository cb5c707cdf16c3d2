// Scene 1 drawn by the real renderer: the menu close-up, then the play framing after the zoom-out.
#include "flow/GameManager.h"
#include "platform/render/Renderer.h"
#include "platform/render/VirtualDisplay.h"
#include "platform/window/Window.h"
#include "run/RunServices.h"
#include "scenes/GameScenes.h"

#include <gtest/gtest.h>

#include <set>

using namespace engine;

namespace {

constexpr int kWidth = 270, kHeight = 480;
constexpr float kFrame = 1 / 60.0f;

// Packs red, green and blue into one integer per pixel and lets the set drop repeats, so bytes 1,
// 2, 3 become 1 + 512 + 196608 = 197121. Alpha is left out, so pixels that differ only there count
// once. An empty buffer gives 0.
size_t ColourCount(const std::vector<std::uint8_t>& rgba) {
    std::set<std::uint32_t> colours;
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        colours.insert(rgba[i] | rgba[i + 1] << 8 | rgba[i + 2] << 16);
    }
    return colours.size();
}

}  // namespace

TEST(GameSceneRender, MenuCloseUpAndPlayFramingBothDrawAndDiffer) {
    std::string why;
    auto display = render_test::VirtualDisplay::Start(&why);
    if (!display) GTEST_SKIP() << why;
    std::string error;
    auto window = Window::Open({{kWidth, kHeight}, "scene test", true}, &error);
    ASSERT_TRUE(window) << error;
    auto renderer = Renderer::Create(&error);
    ASSERT_TRUE(renderer) << error;
    RunOptions options;
    options.screenWidth = kWidth;
    options.screenHeight = kHeight;
    // Declared outside the block below so that the world is destroyed before the services.
    RunServices services(std::move(options));
    {
        World world;
        StartGame(world);
        auto frames = [&](int n) {
            for (int i = 0; i < n; ++i) world.Frame(kFrame);
        };
        auto draw = [&] {
            renderer->DrawScene(world, kWidth, kHeight);
            return renderer->ReadPixels().rgba;
        };
        // 240 frames at 1/60 s are 4 s, a second more than the load needs.
        frames(240);  // the game scene loads at 3 s
        ASSERT_NE(GameManager::Instance(), nullptr);
        // The lambda returns the pixels by value, so this picture survives the second draw.
        const auto closeUp = draw();

        GameManager::Instance()->CamZoomOut();
        frames(90);  // the slowest ramp takes about 50 frames
        EXPECT_FALSE(GameManager::Instance()->checkZoomCam);
        const auto playView = draw();

        // A frame holding nothing but one clear colour would count 1 and fail here.
        EXPECT_GT(ColourCount(closeUp), 8u);
        EXPECT_GT(ColourCount(playView), 8u);
        EXPECT_NE(closeUp, playView);
    }
}
