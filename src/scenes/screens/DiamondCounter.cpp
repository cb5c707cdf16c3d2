// The gem counter at the top-left, on the main screen and in the level: the gem icon (where gems
// fly in a "Catch" level), the saved count, its "starFever" pop and its burst.
#include "platform/animation/Animator.h"
#include "scenes/screens/Panels.h"
#include "scenes/screens/ScreenIcons.h"
#include "scenes/screens/ScreenMotions.h"
#include "scenes/screens/UiKit.h"
#include "ui/UIController.h"

using namespace ScreenKit;

namespace {

constexpr engine::Vector2 kCounterSize{340, 100};
constexpr engine::Vector2 kCounterAt{210, -80};  // from the top-left corner
constexpr float kIconSize = kCounterSize.y * 0.84f;  // inside the pill, in its left cap
constexpr int kRays = 10;

}  // namespace

// Rays around a point that grow and fade out each time the burst shows.
engine::GameObject* BuildBurst(engine::Transform* parent, engine::Vector2 position, float radius) {
    engine::GameObject* burst = Element("Burst", parent, {radius * 2, radius * 2}, kCentre, position);
    for (int i = 0; i < kRays; ++i) {
        const float angle = 360.0f / kRays * static_cast<float>(i);
        engine::GameObject* holder = Element("Ray", burst->transform(), {1, 1});
        holder->transform()->SetLocalEulerAngles({0, 0, angle});
        Picture(Element("Spark", holder->transform(), {radius * 0.14f, radius * 0.45f}, kCentre, {0, radius * 0.7f}),
                nullptr, Colours::kGold);
    }
    burst->AddComponent<UiBurst>();
    burst->SetActive(false);
    return burst;
}

void BuildDiamondCounter(UIController& ui, engine::Transform* mainCanvas) {
    engine::GameObject* counter = Element("UIDiamond", mainCanvas, kCounterSize, kTopLeft, kCounterAt);
    ui.UIDiamond = counter;
    Pill(counter, Colours::kShade);
    const float iconAt = kCounterSize.y * 0.5f;
    ui.effDiamond = BuildBurst(counter->transform(), {-kCounterSize.x * 0.5f + iconAt, 0}, 110);
    // The pop scales this bone: the icon and the count together.
    engine::GameObject* pop = Element("CounterPop", counter->transform(), kCounterSize);
    engine::GameObject* icon = Element("GemIcon", pop->transform(), {kIconSize, kIconSize}, {0, 0.5f}, {iconAt, 0});
    Picture(icon, ScreenIcons::Get("gem"));
    ui.posFlyDiamond = icon;
    ui.txtDiamond = Label(Element("TxtDiamond", pop->transform(), {220, 90}, kCentre, {50, 0}), "0", 60);
    auto* animator = counter->AddComponent<engine::Animator>(StarFeverController("CounterPop"));
    ui.animDiamond = animator;
}
