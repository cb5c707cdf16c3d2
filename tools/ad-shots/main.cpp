// Pictures of the ad overlay over the game: a rewarded video playing and an interstitial.
//   xvfb-run -a ./build/tools/ad-shots --out docs/screenshots
#include "platform/ads/AdSdk.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UiSystem.h"
#include "platform/window/PngFile.h"
#include "platform/window/Window.h"
#include "run/RunServices.h"
#include "scenes/GameScenes.h"
#include "services/ControlAds.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>

namespace {

using namespace engine;
constexpr int kWidth = 540, kHeight = 960;
constexpr float kFrame = 1 / 60.0f;

// The frame loop's order: the SDK delivers its events, then the world runs.
void RunFor(World& world, AdSdk& ads, float seconds) {
    // Whole steps only: 1.7 s runs about 102 frames, and a remainder shorter than a frame still
    // costs a full one.
    for (float t = 0; t < seconds; t += kFrame) {
        ads.Update(kFrame);
        world.Frame(kFrame);
    }
}

// Scene first, then the UI on top, then the read-back, so the picture holds both layers.
bool Save(Renderer& renderer, World& world, const std::filesystem::path& path) {
    renderer.DrawScene(world, kWidth, kHeight);
    renderer.DrawUi(BuildUiDrawList(world, kWidth, kHeight));
    std::string error;
    if (!WritePng(path, renderer.ReadPixels(), &error)) {
        std::fprintf(stderr, "ad-shots: %s\n", error.c_str());
        return false;
    }
    std::printf("%s\n", path.c_str());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Renders the ad overlay over the game as PNG files"};
    std::filesystem::path out = "docs/screenshots";
    app.add_option("--out", out, "Folder for the PNG files");
    CLI11_PARSE(app, argc, argv);
    std::filesystem::create_directories(out);

    std::string error;
    auto window = Window::Open({{kWidth, kHeight}, "ad-shots", true}, &error);
    auto renderer = window ? Renderer::Create(&error) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "ad-shots: %s\n", error.c_str());
        return 4;
    }
    RunOptions run;
    run.screenWidth = kWidth;
    run.screenHeight = kHeight;
    RunServices services(std::move(run));
    // A reference into services, which therefore has to stay alive for as long as ads is used.
    AdSdk& ads = services.ads();

    World world;
    // Set before the game starts, and to the same size that Save draws with, so layout and picture
    // agree.
    UiSystem::For(world).SetScreenSize(kWidth, kHeight);
    StartGame(world);
    RunFor(world, ads, 4.0f);  // the loading scene hands over to the game scene
    // Guards the call below, which goes through this pointer.
    if (!ControlAds::instance) {
        std::fprintf(stderr, "ad-shots: the game scene has no ads facade\n");
        return 1;
    }
    ControlAds::instance->ShowVideoAds(nullptr, nullptr);
    // Stops partway through the video, so that the overlay is still up when the picture is taken.
    RunFor(world, ads, 1.7f);
    if (!Save(*renderer, world, out / "ad_video.png")) return 5;

    // Together with the 1.7 s above, 6.7 s pass between the request for the video and the loading
    // of the interstitial.
    RunFor(world, ads, 5.0f);  // played to the end
    ads.LoadInterstitial();
    // The SDK delivers its events in Update, so a few frames must run between loading and showing
    // for the load to be reported.
    RunFor(world, ads, 0.1f);
    ads.ShowInterstitial();
    RunFor(world, ads, 0.8f);
    if (!Save(*renderer, world, out / "ad_interstitial.png")) return 5;
    // Reached only with both pictures written; 5 stands for a failed write, 4 for no window or
    // renderer, 1 for no ads facade.
    return 0;
}
