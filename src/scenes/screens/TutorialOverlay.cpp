// The tutorial's three overlays over the main screen: a dark veil that takes every tap, the
// upgrade's button drawn bright where the card's button sits, a text that slides in from the right
// and an arrow bobbing over the button.
#include "platform/ui/Image.h"
#include "scenes/screens/Panels.h"
#include "scenes/screens/ScreenIcons.h"
#include "scenes/screens/UiKit.h"
#include "ui/TutorialManager.h"
#include "ui/motion/UIAnimations.h"

using namespace ScreenKit;

namespace {

constexpr engine::Color kVeil{0.0f, 0.0f, 0.05f, 0.72f};
constexpr engine::Vector2 kButtonSize{290, 100};  // as on the upgrade cards
constexpr float kButtonAboveBottom = 625;
constexpr float kCardStep = 355;
constexpr float kTextHiddenX = 1400;

struct Step {
    const char* name;
    float x;  // the card's column
    const char* text;
};

engine::GameObject* BuildStep(TutorialManager& tutorial, engine::Transform* canvas, const Step& step) {
    engine::GameObject* overlay = FullScreen(step.name, canvas);
    // The veil is a pointer target: a tap anywhere but the highlighted button lands on it.
    overlay->AddComponent<engine::Image>()->color = kVeil;
    // The highlight (glow and button) goes as soon as it is clicked; the veil fades with the text.
    engine::GameObject* highlight =
        Element("Highlight", overlay->transform(), {460, 240}, kBottom, {step.x, kButtonAboveBottom});
    Picture(Element("Glow", highlight->transform(), {460, 240}), ScreenIcons::Get("glow"), {1.0f, 0.85f, 0.3f, 0.8f});
    PillButton button = MakePillButton("BtnTutorialUpgrade", highlight->transform(), kButtonSize, kCentre, {},
                                       Colours::kGreen, "gem", "210");
    button.button->onClick.AddListener(&tutorial, &TutorialManager::TutorialUpgradeClick);
    tutorial.tutUI.push_back(highlight);

    engine::GameObject* text = Element("TutText", overlay->transform(), {900, 200}, kCentre, {kTextHiddenX, -80});
    Pill(text, Colours::kShade);
    Label(Element("Caption", text->transform(), {860, 200}), step.text, 52);
    tutorial.textAnims.push_back(AddMotion(text));

    engine::GameObject* arrow =
        Element("TutArrow", overlay->transform(), {120, 120}, kBottom, {step.x, kButtonAboveBottom + 140});
    engine::GameObject* pointer = Element("Pointer", arrow->transform(), {120, 120});
    pointer->transform()->SetLocalEulerAngles({0, 0, -90});
    Picture(pointer, ScreenIcons::Get("next"), Colours::kGold);
    tutorial.tutorialArrows.push_back(AddMotion(arrow));
    overlay->SetActive(false);
    return overlay;
}

}  // namespace

void BuildTutorialOverlays(TutorialManager& tutorial, engine::Transform* mainCanvas) {
    tutorial.tutorialHP = BuildStep(tutorial, mainCanvas, {"TutorialHP", -kCardStep, "Tap to raise your HEALTH!"});
    tutorial.tutorialBooster =
        BuildStep(tutorial, mainCanvas, {"TutorialBooster", kCardStep, "Tap to power up your BOOSTER!"});
    tutorial.tutorialDmg = BuildStep(tutorial, mainCanvas, {"TutorialDmg", 0, "Tap to hit harder: DAMAGE!"});
}
