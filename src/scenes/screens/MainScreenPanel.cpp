// The main screen: the level badge of the top bar, the title and the big play button, popping in
// one after another, the upgrade panel and the settings' gear, and the round buttons of the reward
// screens at the sides.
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

constexpr float kRoundButton = 190;
constexpr float kSideInset = 130;  // from the screen's side to a round button's centre
constexpr float kShopBelowTop = 700;
constexpr float kGiftBelowTop = 250;  // under the gem count, clear of the upgrade cards

// A round icon button with its name under it.
engine::Button* BuildRoundButton(engine::Transform* panel, const std::string& name, engine::Vector2 anchor,
                                 engine::Vector2 at, engine::Color color, const std::string& icon,
                                 const std::string& caption) {
    PillButton round = MakePillButton(name, panel, {kRoundButton, kRoundButton}, anchor, at, color, icon, "");
    Label(Element("Caption", round.button->transform(), {260, 60}, kBottom, {0, -20}), caption, 40);
    return round.button;
}

void BuildShopButton(UIController& ui, engine::Transform* panel) {
    engine::Button* shop = BuildRoundButton(panel, "BtnShop", kTopLeft, {kSideInset, -kShopBelowTop},
                                            Colours::kPurple, "shop", "SHOP");
    shop->onClick.AddListener(&ui, &UIController::ShowShopUI);
}

// The "!" on a round button's corner: something waits behind it. Hidden until its screen says so.
engine::GameObject* BuildNoticeBadge(engine::Button* button, const std::string& name, engine::Color color) {
    engine::GameObject* badge = Element(name, button->transform(), {70, 70}, kTopRight, {-15, -15});
    Picture(badge, nullptr, color);
    Label(Element("Mark", badge->transform(), {70, 70}), "!", 52);
    badge->SetActive(false);
    return badge;
}

// The wheel's button shows the wait until the next free spin, or a badge once a spin is free.
void BuildWheelButton(UIController& ui, engine::Transform* panel) {
    engine::Button* wheel = BuildRoundButton(panel, "BtnWheel", kTopRight, {-kSideInset, -kShopBelowTop},
                                             Colours::kOrange, "wheel", "SPIN");
    wheel->onClick.AddListener(&ui, &UIController::ShowFortuneWheelUI);
    ui.iconInfo = BuildNoticeBadge(wheel, "IconInfo", Colours::kRed);
    ui.txtTimeNextSpin = Label(Element("TxtTimeNextSpin", wheel->transform(), {240, 56}, kBottom, {0, -75}), "", 40,
                               Colours::kGold);
}

// Opens the daily gift again: today's tile, or the claimed days once today's gift is taken; its
// badge shows while today's gift waits.
void BuildDailyButton(UIController& ui, engine::Transform* panel) {
    engine::Button* daily = BuildRoundButton(panel, "BtnDaily", kTopLeft, {kSideInset - 20, -kGiftBelowTop},
                                             Colours::kRed, "gift", "GIFT");
    daily->onClick.AddListener(&ui, &UIController::ShowDailyRewardUI);
    ui.iconInfoGift = BuildNoticeBadge(daily, "IconInfoGift", Colours::kGold);  // the button is red
}

}  // namespace

void BuildMainScreenPanel(UIController& ui, Setting& setting, engine::Transform* mainCanvas) {
    engine::GameObject* panel = FullScreen("PanelUIMain", mainCanvas);
    ui.panelUIMain = panel;
    ui.mainCanvas = panel;  // a full-screen panel (the shop) hides the main screen
    // Elements 3 to 5 are held back while a tutorial step shows.
    ui.uiTweenAnim = {BuildLevelBadge(ui, panel->transform()), BuildTitle(panel->transform()),
                      BuildPlayButton(ui, panel->transform()), BuildUpgradePanel(ui, panel->transform()),
                      BuildSettingsButton(setting, panel->transform())};
    BuildShopButton(ui, panel->transform());
    BuildWheelButton(ui, panel->transform());
    BuildDailyButton(ui, panel->transform());
}
