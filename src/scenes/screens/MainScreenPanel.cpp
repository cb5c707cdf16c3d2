// The main screen: the level badge of the top bar, the title and the big play button, popping in
// one after another, the upgrade panel and the settings' gear. Screens that do not exist yet (shop,
// wheel, daily gift) have no buttons here.
#include "scenes/screens/Panels.h"
#include "scenes/screens/ScreenMotions.h"
#include "scenes/screens/UiKit.h"
#include "ui/UIController.h"
#include "ui/motion/UIAnimations.h"

using namespace ScreenKit;

namespace {

constexpr engine::Vector2 kBadgeSize{300, 100};
constexpr engine::Vector2 kBadgeAt{-190, -80};  // from the top-right corner
constexpr engine::Vector2 kPlaySize{620, 190};
constexpr float kPlayAboveBottom = 330;

UIAnimations* BuildLevelBadge(UIController& ui, engine::Transform* panel) {
    engine::GameObject* badge = Element("LevelBadge", panel, kBadgeSize, kTopRight, kBadgeAt);
    Pill(badge, Colours::kShade);
    ui.txtLevel = Label(Element("TxtLevel", badge->transform(), kBadgeSize), "LEVEL 1", 52);
    return AddMotion(badge);
}

UIAnimations* BuildTitle(engine::Transform* panel) {
    engine::GameObject* title = Element("Title", panel, {1000, 320}, kTop, {0, -420});
    Label(Element("Name", title->transform(), {1000, 180}, kCentre, {0, 50}), "VAULTER", 170, Colours::kGold);
    Label(Element("Tagline", title->transform(), {1000, 70}, kCentre, {0, -90}), "RUN  CLIMB  ESCAPE", 48);
    return AddMotion(title);
}

UIAnimations* BuildPlayButton(UIController& ui, engine::Transform* panel) {
    PillButton play = MakePillButton("BtnPlay", panel, kPlaySize, kBottom, {0, kPlayAboveBottom}, Colours::kGreen,
                                     "play", "PLAY");
    play.button->onClick.AddListener(&ui, &UIController::GameStart);
    // The pulse invites the tap while the panel shows.
    play.pulse->gameObject()->AddComponent<PulseOnEnable>();
    return AddMotion(play.button->gameObject());
}

}  // namespace

void BuildMainScreenPanel(UIController& ui, Setting& setting, engine::Transform* mainCanvas) {
    engine::GameObject* panel = FullScreen("PanelUIMain", mainCanvas);
    ui.panelUIMain = panel;
    // Elements 3 to 5 are held back while a tutorial step shows.
    ui.uiTweenAnim = {BuildLevelBadge(ui, panel->transform()), BuildTitle(panel->transform()),
                      BuildPlayButton(ui, panel->transform()), BuildUpgradePanel(ui, panel->transform()),
                      BuildSettingsButton(setting, panel->transform())};
}
