// The level's start: the mission banner sliding in and out, with the 3-2-1 countdown below it.
// Children of the start scene: 0 the "Catch" banner, 1 the gems banner, 2 the countdown.
#include "platform/ui/Outline.h"
#include "scenes/screens/Panels.h"
#include "scenes/screens/ScreenIcons.h"
#include "scenes/screens/UiKit.h"
#include "ui/UIController.h"
#include "ui/motion/UIAnimations.h"
#include "ui/motion/UiCountDown.h"

using namespace ScreenKit;

namespace {

constexpr engine::Vector2 kSceneSize{1080, 900};
constexpr float kSceneAboveCentre = 260;
constexpr engine::Vector2 kBannerSize{1080, 210};
// With half a banner being 540, the right edge waits at -860, well left of the scene's own edge at
// -540.
constexpr float kBannerWaitingX = -1400;  // off the left edge until it slides in
constexpr float kCountDownBelowBanner = 420;
constexpr float kDigitSize = 330;

// Builds one banner hidden at its waiting place. The shadow, ribbon, edge, icon and text are all
// children, so moving the banner moves them together.
void BuildBanner(engine::Transform* scene, const char* name, const char* text, const char* icon, engine::Color colour) {
    engine::GameObject* banner = Element(name, scene, kBannerSize, kCentre, {kBannerWaitingX, 0});
    Picture(Element("Shadow", banner->transform(), kBannerSize, kCentre, {0, -14}), nullptr, {0, 0, 0, 0.35f});
    Picture(Element("Ribbon", banner->transform(), kBannerSize), nullptr, colour);
    // Anchored to the top and lowered by half its height, so the 12-unit strip lies just inside
    // the ribbon's upper edge.
    Picture(Element("Edge", banner->transform(), {kBannerSize.x, 12}, {0.5f, 1}, {0, -6}), nullptr, {1, 1, 1, 0.35f});
    Picture(Element("Icon", banner->transform(), {150, 150}, kCentre, {-400, 0}), ScreenIcons::Get(icon));
    Label(Element("Mission", banner->transform(), {760, 150}, kCentre, {90, 0}), text, 84);
    AddMotion(banner);
    banner->SetActive(false);
}

void BuildCountDown(engine::Transform* scene) {
    // The centre is 420 below the banner's; taking off half a banner (105) and half a digit (165)
    // leaves a gap of 150 units.
    engine::GameObject* countDown = Element("CountDown", scene, {kDigitSize, kDigitSize}, kCentre,
                                            {0, -kCountDownBelowBanner});
    // Child 1 is the picture the countdown fades: the glow behind the digit.
    Picture(Element("Ring", countDown->transform(), {kDigitSize * 0.8f, kDigitSize * 0.8f}), ScreenIcons::Get("disc"),
            Colours::kShade);
    Picture(Element("Glow", countDown->transform(), {kDigitSize * 1.4f, kDigitSize * 1.4f}), ScreenIcons::Get("glow"));
    engine::GameObject* digit = Element("Digit", countDown->transform(), {kDigitSize, kDigitSize});
    Label(digit, "3", 230);
    // Label has just added this outline, so it must run first; this line only replaces the colour.
    digit->GetComponent<engine::Outline>()->effectColor = {0, 0, 0, 0.5f};
    countDown->AddComponent<UiCountDown>()->timeCountDown = digit->transform();
    countDown->SetActive(false);
}

}  // namespace

void BuildStartScene(UIController& ui) {
    engine::Canvas* canvas = OwnCanvas("StartCanvas", kStartSceneOrder);
    engine::GameObject* scene = Element("StartScene", canvas->transform(), kSceneSize, kCentre, {0, kSceneAboveCentre});
    // The order of these three calls sets the child indexes listed at the top, so a new part
    // belongs after them.
    BuildBanner(scene->transform(), "CatchBanner", "CATCH THE RUNNER!", "bolt", Colours::kRed);
    BuildBanner(scene->transform(), "GemsBanner", "GRAB EVERY GEM!", "gem", Colours::kBlue);
    BuildCountDown(scene->transform());
    // The parts are hidden one by one as well, so activating the scene alone shows none of them.
    scene->SetActive(false);
    ui.startScene = scene;
}
