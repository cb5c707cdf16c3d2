// Pictures of the ad overlay over the game: a rewarded video playing and an interstitial.
//   xvfb-run -a ./build/tools/ad-shots --out docs/screenshots
#include "platform/ads/AdSdk.h"
#include "platform/ui/UiSystem.h"
#include "scenes/GameScenes.h"
#include "services/ControlAds.h"
#include "shots/PictureTool.h"

#include <cstdio>

namespace {

using namespace engine;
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

}  // namespace

int main(int argc, char** argv) {
    PictureCommandLine command{"Renders the ad overlay over the game as PNG files"};
    CLI11_PARSE(command.app, argc, argv);

    auto tool = PictureTool::Start("ad-shots", command.out);
    if (!tool) return PictureTool::kExitCannotStart;
    AdSdk& ads = tool->services().ads();

    World world;
    UiSystem::For(world).SetScreenSize(PictureWindow::kWidth, PictureWindow::kHeight);
    StartGame(world);
    RunFor(world, ads, 4.0f);  // the loading scene hands over to the game scene
    if (!ControlAds::instance) {
        std::fprintf(stderr, "ad-shots: the game scene has no ads facade\n");
        return 1;
    }
    ControlAds::instance->ShowVideoAds(nullptr, nullptr);
    RunFor(world, ads, 1.7f);
    if (!tool->Save(world, "ad_video.png")) return PictureTool::kExitNotSaved;

    RunFor(world, ads, 5.0f);  // played to the end
    ads.LoadInterstitial();
    RunFor(world, ads, 0.1f);
    ads.ShowInterstitial();
    RunFor(world, ads, 0.8f);
    if (!tool->Save(world, "ad_interstitial.png")) return PictureTool::kExitNotSaved;
    return 0;
}
