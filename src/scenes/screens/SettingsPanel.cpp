// The settings: the gear button at the top-right of the main screen and the panel it opens, with
// a sound and a music switch (green with its knob on the right for on, grey with the knob on the
// left for off) and a close button.
#include "platform/animation/AnimationClipBuilder.h"
#include "platform/animation/AnimatorControllerBuilder.h"
#include "platform/ui/Image.h"
#include "scenes/screens/Panels.h"
#include "scenes/screens/ScreenIcons.h"
#include "scenes/screens/UiKit.h"
#include "ui/Setting.h"
#include "ui/UIController.h"
#include "ui/motion/BtnClickPlaySound.h"
#include "ui/motion/UIAnimations.h"

using namespace ScreenKit;

namespace {

constexpr engine::Vector2 kGearSize{130, 130};
constexpr engine::Vector2 kGearAt{-110, -230};  // from the top-right corner, under the level badge
constexpr engine::Vector2 kCardSize{820, 760};
constexpr engine::Vector2 kTrackSize{200, 90};
constexpr float kKnobTravel = 55;
constexpr float kSlideSeconds = 0.15f;
constexpr engine::Color kTrackOff{0.36f, 0.38f, 0.45f};

// The green fill over the grey track shows only while on.
engine::ClipPtr SwitchPose(const char* name, bool on) {
    return engine::AnimationClipBuilder(name, kSlideSeconds)
        .Position("Knob", 0.0f, {on ? kKnobTravel : -kKnobTravel, 0, 0})
        .Scale("TrackOn", 0.0f, on ? engine::Vector3::one() : engine::Vector3::zero())
        .Build();
}

// "on" turns the switch green and slides the knob right; a fresh switch starts on.
engine::ControllerPtr SwitchController() {
    engine::AnimatorControllerBuilder toggle("settings switch");
    toggle.Bool("on", true);
    toggle.State("On", SwitchPose("On", true)).Loop();
    toggle.State("Off", SwitchPose("Off", false)).Loop();
    toggle.Transition("On", "Off").WhenBool("on", false);
    toggle.Transition("Off", "On").WhenBool("on", true);
    return toggle.Build();
}

engine::Animator* BuildSwitchRow(engine::Transform* card, const char* name, const char* caption, float y,
                                 Setting& setting, void (Setting::*press)()) {
    Label(Element(std::string(name) + "Label", card, {400, 90}, kCentre, {-160, y}), caption, 60);
    engine::GameObject* track = Element(name, card, kTrackSize, kCentre, {200, y});
    track->AddComponent<engine::Image>()->color = engine::Color::clear();  // the pointer target
    track->AddComponent<engine::Button>()->onClick.AddListener(&setting, press);
    track->AddComponent<BtnClickPlaySound>();
    Pill(Element("Track", track->transform(), kTrackSize), kTrackOff);
    Pill(Element("TrackOn", track->transform(), kTrackSize), Colours::kGreen);
    Picture(Element("Knob", track->transform(), {80, 80}), ScreenIcons::Get("disc"));
    return track->AddComponent<engine::Animator>(SwitchController());
}

}  // namespace

UIAnimations* BuildSettingsButton(Setting& setting, engine::Transform* mainScreen) {
    PillButton gear =
        MakePillButton("BtnSetting", mainScreen, kGearSize, kTopRight, kGearAt, Colours::kPurple, "gear", "");
    gear.button->onClick.AddListener(&setting, &Setting::OpenUiSetting);
    return AddMotion(gear.button->gameObject());
}

void BuildSettingsPanel(UIController& ui, Setting& setting, engine::Transform* mainCanvas) {
    engine::GameObject* panel = FullScreen("UISetting", mainCanvas);
    // The veil takes the taps that miss the card.
    panel->AddComponent<engine::Image>()->color = {0, 0, 0.05f, 0.6f};
    engine::GameObject* card = Element("Card", panel->transform(), kCardSize);
    Picture(card, nullptr, {0.1f, 0.12f, 0.22f, 0.95f});
    Label(Element("Title", card->transform(), {kCardSize.x, 120}, kTop, {0, -90}), "SETTINGS", 84, Colours::kGold);
    setting.animBtnSound = BuildSwitchRow(card->transform(), "BtnSound", "SOUND", 110, setting, &Setting::BtnSoundClick);
    setting.animBtnMusic = BuildSwitchRow(card->transform(), "BtnMusic", "MUSIC", -60, setting, &Setting::BtnMusicClick);
    PillButton close = MakePillButton("BtnCloseSetting", card->transform(), {420, 130}, kBottom, {0, 120},
                                      Colours::kRed, "close", "CLOSE");
    close.button->onClick.AddListener(&setting, &Setting::CloseUiSetting);
    panel->SetActive(false);
    ui.UISetting = panel;
}
