// The fortune wheel: a six-slot disc under a pointer, each slot's prize drawn at the angle that
// brings it under the pointer when the wheel rests at the slot's angle, the spin button (free or
// by video), the wait until the next free spin and a close button that comes in late. A table row
// whose RewardType names no prize stops the wheel at 0°, between two slots: a small empty mark
// shows there while the prize table holds such draws.
#include "rewards/FortuneWheelController.h"
#include "scenes/screens/Panels.h"
#include "scenes/screens/ScreenIcons.h"
#include "scenes/screens/UiKit.h"
#include "ui/UIController.h"
#include "ui/motion/UIAnimations.h"

#include <cmath>
#include <string>

using namespace ScreenKit;
using engine::GameObject;

namespace {

constexpr float kWheel = 820;
constexpr float kSlotRadius = 265;
// A slot's disc covers the distances 165 to 365 from the wheel's centre, outside the hub's radius
// of 75 and inside the face's 390.
constexpr float kSlot = 200;
// The empty mark sits nearer the rim, where it clears the two slots beside it.
constexpr float kEmptySlotRadius = 330;
// Halfway between two slots that lie 60° apart, a centre at radius 330 is about 166 from theirs,
// more than the 100 + 55 of the two radii. At radius 265 it would be about 137, and the discs
// would overlap.
constexpr float kEmptySlot = 110;

// Where a slot's prize sits on the disc: the wheel turned by `restAngle` brings it to the top.
engine::Vector2 SlotPlace(int restAngle, float radius = kSlotRadius) {
    // The cosine and sine count from the right-hand axis, hence the 90 - restAngle: a rest angle
    // of 0 gives the top, (0, 265). A rest angle of 90 gives (265, 0) on the right, which a wheel
    // turn of +90° carries up to the pointer.
    const float radians = static_cast<float>(90 - restAngle) * 3.14159265f / 180.0f;
    return {radius * std::cos(radians), radius * std::sin(radians)};
}

GameObject* BuildSlot(engine::Transform* wheel, SpinRewardTypes type, engine::Color colour) {
    const int angle = FortuneWheelController::SlotAngle(static_cast<int>(type));
    GameObject* slot = Element("Slot" + std::to_string(static_cast<int>(type)), wheel, {kSlot, kSlot}, kCentre,
                               SlotPlace(angle));
    slot->transform()->SetLocalEulerAngles({0, 0, static_cast<float>(-angle)});  // upright under the pointer
    Picture(slot, ScreenIcons::Get("disc"), colour);
    return slot;
}

engine::Text* GemSlot(engine::Transform* wheel, SpinRewardTypes type, engine::Color colour) {
    GameObject* slot = BuildSlot(wheel, type, colour);
    Picture(Element("Gem", slot->transform(), {100, 100}, kCentre, {0, 30}), ScreenIcons::Get("gem"));
    return Label(Element("Amount", slot->transform(), {kSlot, 60}, kCentre, {0, -50}), "0", 48);
}

// Unlike BuildSlot this sets no turn, because a mark that rests at 0° is upright already. The dark
// disc is 16 smaller than the grey one, which leaves a ring 8 wide. The mark starts hidden, and
// the controller gets it as emptySlot.
void BuildEmptySlot(FortuneWheelController& wheel, engine::Transform* disc) {
    GameObject* slot = Element("SlotEmpty", disc, {kEmptySlot, kEmptySlot}, kCentre,
                               SlotPlace(FortuneWheelController::kEmptySlotAngle, kEmptySlotRadius));
    Picture(slot, ScreenIcons::Get("disc"), {0.55f, 0.57f, 0.62f});
    Picture(Element("Hole", slot->transform(), {kEmptySlot - 16, kEmptySlot - 16}), ScreenIcons::Get("disc"),
            {0.08f, 0.08f, 0.12f});
    Label(Element("Text", slot->transform(), {kEmptySlot, 40}), "EMPTY", 24, {0.7f, 0.72f, 0.78f});
    slot->SetActive(false);
    wheel.emptySlot = slot;
}

// Later siblings are drawn over earlier ones, so the order of the calls matters: the face covers
// all but a 20-unit ring of the gold rim, and the slots and hub lie on the face.
void BuildWheel(FortuneWheelController& wheel, engine::Transform* disc) {
    Picture(Element("Rim", disc, {kWheel, kWheel}), ScreenIcons::Get("disc"), Colours::kGold);
    Picture(Element("Face", disc, {kWheel - 40, kWheel - 40}), ScreenIcons::Get("disc"), {0.15f, 0.12f, 0.3f});
    // Entry 0 belongs to Diamond1, entry 1 to Diamond2 and entry 2 to Diamond3; changing the order
    // would put an amount on another prize's slot.
    wheel.diamondRewardTxt = {GemSlot(disc, SpinRewardTypes::Diamond1, Colours::kBlue),
                              GemSlot(disc, SpinRewardTypes::Diamond2, Colours::kGreen),
                              GemSlot(disc, SpinRewardTypes::Diamond3, Colours::kRed)};
    GameObject* skin = BuildSlot(disc, SpinRewardTypes::RandomSkin, Colours::kPurple);
    // Made without a sprite, so it is a plain white square until one is set through the
    // controller's pointer.
    wheel.iconShowCharacter = Picture(Element("Costume", skin->transform(), {170, 170}), nullptr);
    GameObject* again = BuildSlot(disc, SpinRewardTypes::SpinAgain, Colours::kOrange);
    Picture(Element("Again", again->transform(), {100, 100}, kCentre, {0, 30}), ScreenIcons::Get("retry"));
    Label(Element("Text", again->transform(), {kSlot, 50}, kCentre, {0, -50}), "AGAIN", 40);
    GameObject* upgrade = BuildSlot(disc, SpinRewardTypes::Upgrade, Colours::kGreen);
    wheel.iconUpgrate = Picture(Element("Upgrade", upgrade->transform(), {120, 120}, kCentre, {0, 20}), nullptr);
    Label(Element("Text", upgrade->transform(), {kSlot, 50}, kCentre, {0, -60}), "+1", 44);
    Picture(Element("Hub", disc, {150, 150}), ScreenIcons::Get("disc"), Colours::kGold);
    BuildEmptySlot(wheel, disc);
}

}  // namespace

// Builds the panel on a canvas of its own, shade first so that it lies behind the rest and catches
// taps meant for the screens below. The controller lives on the disc and receives pointers to the
// parts it works with, while ui gets the countdown text and the panel.
void BuildWheelPanel(UIController& ui, DataCharacterPtr catalogue) {
    engine::Canvas* canvas = OwnCanvas("WheelCanvas", kRewardDialogOrder);
    GameObject* panel = FullScreen("FortuneWheel", canvas->transform());
    Picture(FullScreen("Shade", panel->transform()), nullptr, {0.03f, 0.04f, 0.1f, 0.8f})->raycastTarget = true;
    Label(Element("Title", panel->transform(), {900, 130}, kTop, {0, -260}), "LUCKY SPIN", 110, Colours::kGold);

    GameObject* disc = Element("Wheel", panel->transform(), {kWheel, kWheel}, kCentre, {0, 120});
    auto* wheel = disc->AddComponent<FortuneWheelController>();
    wheel->easeType = engine::Ease::Linear;
    // The pointer is moved into the controller, so catalogue must not be used after this line.
    wheel->dataCharacter = std::move(catalogue);
    wheel->spHit = ScreenIcons::Get("heart");
    wheel->spDame = ScreenIcons::Get("bomb");
    wheel->spBooster = ScreenIcons::Get("bolt");
    BuildWheel(*wheel, disc->transform());
    // A child of the panel, not of the disc, so it stays put while the wheel turns. Its centre is
    // at 120 + 410 = 530, on the wheel's top edge, and the turn of -90° makes the arrow point
    // down.
    GameObject* pointer = Element("Pointer", panel->transform(), {120, 120}, kCentre, {0, 120 + kWheel / 2});
    pointer->transform()->SetLocalEulerAngles({0, 0, -90});
    Picture(pointer, ScreenIcons::Get("next"), Colours::kRed);

    GameObject* best = Element("Best", panel->transform(), {800, 80}, kTop, {0, -370});
    Label(Element("Text", best->transform(), {500, 80}, kCentre, {-60, 0}), "WIN UP TO", 56);
    wheel->txtBestDiamondSpin = Label(Element("Amount", best->transform(), {200, 80}, kCentre, {210, 0}), "0", 56,
                                      Colours::kGold);

    PillButton spin = MakePillButton("BtnSpin", panel->transform(), {560, 170}, kBottom, {0, 470}, Colours::kGreen,
                                     "video", "SPIN");
    spin.button->onClick.AddListener(wheel, &FortuneWheelController::SpinIt);
    wheel->videoBtn = spin.pulse;
    // Go by the texts, not the field names: freeTxt holds the "SPIN" caption that goes with the
    // video icon, and spinTxt holds "FREE SPIN". They share the same space on the face and are all
    // active as built.
    wheel->freeTxt = spin.caption->gameObject();
    // Looked up by name, so "Icon" must match the child that MakePillButton creates under the
    // face.
    wheel->videoIconImg = spin.pulse->transform()->Find("Icon")->gameObject();
    wheel->spinTxt = Label(Element("SpinTxt", spin.pulse->transform(), {560, 170}), "FREE SPIN", 68)->gameObject();

    GameObject* wait = Element("NextFreeSpin", panel->transform(), {800, 70}, kBottom, {0, 360});
    ui.txtTimeNextSpin_UI = Label(Element("Text", wait->transform(), {800, 70}), "", 46);

    PillButton close = MakePillButton("BtnNoThanks", panel->transform(), {360, 120}, kBottom, {0, 200},
                                      Colours::kShade, "next", "CLOSE");
    close.button->onClick.AddListener(&ui, &UIController::HideFortuneWheelUI);
    // This second UIAnimations sits on the button's root, apart from the pulse on its face, so the
    // whole button can pop in by itself.
    wheel->noThanksBtn = AddMotion(close.button->gameObject());
    wheel->prizeParticle = BuildBurst(disc->transform(), {0, 0}, kWheel * 0.6f);

    // Only the panel is hidden; its canvas stays active, so activating ui.fortuneWheel is enough
    // to show the wheel.
    panel->SetActive(false);
    ui.fortuneWheel = panel;
}
