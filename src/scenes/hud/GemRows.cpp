// The HUD's gem rows, one for each mission of 2 to 6 gems: the row's gem icon (where flying gems
// land, popping with a burst) and one slot per gem that lights as its gem arrives.
#include "platform/animation/Animator.h"
#include "scenes/hud/GameHud.h"
#include "scenes/screens/Panels.h"
#include "scenes/screens/ScreenIcons.h"
#include "scenes/screens/ScreenMotions.h"
#include "scenes/screens/UiKit.h"
#include "ui/UIController.h"
#include "ui/motion/DiamondUI.h"

using namespace ScreenKit;

namespace {

constexpr int kFewestGems = 2;
constexpr int kMostGems = 6;
// Everything sits inside the row's pill: the icon in its left cap, the slots after it.
constexpr float kSlot = 96;  // the pill's height, and a slot's pitch
constexpr float kIcon = kSlot * 0.88f;
constexpr float kMark = kSlot * 0.8f;
constexpr float kGap = 10;
constexpr float kRowBelowTop = 250;
constexpr engine::Color kEmptySlot{0.1f, 0.12f, 0.2f, 0.75f};

engine::GameObject* BuildRow(engine::Transform* hud, int gems) {
    const float width = kSlot * static_cast<float>(gems + 1) + 2 * kGap;
    engine::GameObject* row = Element("GemRow" + std::to_string(gems), hud, {width, kSlot}, kTop, {0, -kRowBelowTop});
    Pill(Element("Back", row->transform(), {width, kSlot}), Colours::kShade);
    auto* slots = row->AddComponent<DiamondUI>();

    // The landing icon: its first child is the burst, the "Pop" bone is what the pop scales.
    engine::GameObject* end = Element("EndIcon", row->transform(), {kIcon, kIcon}, {0, 0.5f}, {kSlot * 0.5f, 0});
    slots->imgEndIcon = Picture(end, nullptr, engine::Color::clear());
    BuildBurst(end->transform(), {}, 100);
    Picture(Element("Pop", end->transform(), {kIcon, kIcon}), ScreenIcons::Get("gem"));
    end->AddComponent<engine::Animator>(StarFeverController("Pop"));

    for (int i = 0; i < gems; ++i) {
        const engine::Vector2 at{kSlot * (static_cast<float>(i) + 1.5f) + kGap, 0};
        engine::GameObject* slot = Element("Slot" + std::to_string(i), row->transform(), {kMark, kMark}, {0, 0.5f}, at);
        Picture(slot, ScreenIcons::Get("gem"), kEmptySlot);
        engine::GameObject* lit = Element("Lit", slot->transform(), {kMark, kMark});
        Picture(lit, ScreenIcons::Get("gem"));
        lit->SetActive(false);
        slots->OnDiamond.emplace_back(lit);
    }
    row->SetActive(false);
    return row;
}

}  // namespace

void BuildGemRows(UIController& ui, engine::Transform* hud) {
    for (int gems = kFewestGems; gems <= kMostGems; ++gems) ui.diamondUIShow.emplace_back(BuildRow(hud, gems));
}
