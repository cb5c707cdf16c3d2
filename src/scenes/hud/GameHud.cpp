#include "scenes/hud/GameHud.h"

#include "platform/ui/Image.h"
#include "platform/ui/JoystickFactory.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/screens/UiKit.h"
#include "ui/UIController.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// Reference-canvas units (1080 × 1920). The thumb may go down anywhere below the timer's third.
constexpr float kJoystickShare = 0.7f;
// The digits sit between the gem counter and the level badge; the bar runs under the digits'
// box, so a bar never crosses them.
constexpr Vector2 kTimerTextSize{440, 80};
constexpr Vector2 kTimerBarSize{620, 26};
constexpr float kTimerTop = 75;  // below the top edge
constexpr float kBarGap = 6;

constexpr Color kBarTrack{0.1f, 0.1f, 0.14f, 0.6f};
// Full, then each fifth of the time gone: green through amber to red.
const std::vector<Color> kTimeColours{
    {0.3f, 0.9f, 0.4f}, {0.7f, 0.9f, 0.3f}, {1.0f, 0.8f, 0.2f}, {1.0f, 0.5f, 0.15f}, {1.0f, 0.2f, 0.15f}};

// Held to the top edge's middle, `below` down from it.
GameObject* TopElement(const char* name, engine::Transform* parent, Vector2 size, float below) {
    GameObject* element = engine::CreateUiObject(name, parent, size);
    auto* rect = element->GetComponent<RectTransform>();
    rect->SetAnchors({0.5f, 1.0f});
    // With the pivot on the top edge as well, `below` is the gap to the element's own top,
    // whatever its height.
    rect->SetPivot({0.5f, 1.0f});
    rect->SetAnchoredPosition({0, -below});
    return element;
}

engine::Image* Bar(const char* name, engine::Transform* parent, Color color) {
    constexpr float kBarTop = kTimerTop + kTimerTextSize.y + kBarGap;
    auto* image = TopElement(name, parent, kTimerBarSize, kBarTop)->AddComponent<engine::Image>();
    image->color = color;
    image->raycastTarget = false;
    return image;
}

void BuildTimer(UIController& ui, engine::Transform* panel) {
    ui.txtTime = ScreenKit::Label(TopElement("TxtTime", panel, kTimerTextSize, kTimerTop), "00:00.00", 72);
    // The track and the fill share one size and place, so the track is made first and the fill is
    // the later sibling.
    Bar("TimeTrack", panel, kBarTrack);
    engine::Image* fill = Bar("FillTime", panel, kTimeColours.front());
    // Filled mode lets the bar shorten by a fill fraction while its rectangle keeps its size.
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    ui.fillTime = fill;
    // The fill was given the first of these colours above, so the bar starts in step with this
    // list.
    ui.colorsChange = kTimeColours;
}

// Where the main screen's level badge was: the level stays in the same place in play.
void BuildLevelText(UIController& ui, engine::Transform* panel) {
    constexpr Vector2 kSize{300, 100};
    GameObject* badge = ScreenKit::Element("LevelGamePlay", panel, kSize, ScreenKit::kTopRight, {-190, -80});
    ScreenKit::Pill(badge, ScreenKit::Colours::kShade);
    ui.txtLevelGamePlay = ScreenKit::Label(ScreenKit::Element("TxtLevelGamePlay", badge->transform(), kSize), "LEVEL 1", 52);
}

engine::Joystick* BuildJoystick(engine::Transform* panel) {
    GameObject* area = engine::CreateUiObject("JoystickArea", panel);
    auto* rect = area->GetComponent<RectTransform>();
    // The anchors span the panel's full width and its lower 0.7, and the zero size delta below
    // adds nothing to that: 1344 of the 1920 reference units in height.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, kJoystickShare});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    return engine::CreateJoystick(area->transform());
}

}  // namespace

GameHud BuildGameHud(UIController& ui) {
    GameHud hud;
    hud.mainUICanvas = GameObject::Create("MainUICanvas")->AddComponent<engine::Canvas>();
    GameObject* panel = engine::CreateUiObject("UIPlayGame", hud.mainUICanvas->transform());
    panel->GetComponent<RectTransform>()->Stretch();
    // Switched off before any child is added, so the HUD does not show while it is being built.
    panel->SetActive(false);
    ui.UIPlayGame = panel;
    hud.joystick = BuildJoystick(panel->transform());
    BuildTimer(ui, panel->transform());
    BuildLevelText(ui, panel->transform());
    // Rows are appended to ui.diamondUIShow, unlike the single fields set above, so building twice
    // on one `ui` would add a second set.
    BuildGemRows(ui, panel->transform());
    return hud;
}
