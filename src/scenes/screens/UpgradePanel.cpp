// The upgrade panel above the play button: one card per upgrade (hit points, damage, booster),
// each with its icon, level, effect, and a gem button, a video button or the "MAX" marker; the
// damage card carries the padlock of the first levels; the burst plays over the card just raised.
#include "scenes/screens/Panels.h"
#include "scenes/screens/ScreenIcons.h"
#include "scenes/screens/UiKit.h"
#include "ui/UIController.h"
#include "ui/motion/UIAnimations.h"

#include <string>

using namespace ScreenKit;

namespace {

// The width is three cards and the two gaps between them: 3 × 330 + 2 × 25 = 1040. A change to the
// card's width or the gap has to be carried into it.
constexpr engine::Vector2 kPanelSize{1040, 470};
constexpr float kPanelAboveBottom = 790;
constexpr engine::Vector2 kCardSize{330, 470};
constexpr float kCardGap = 25;
constexpr engine::Vector2 kBuySize{290, 100};
// A button 100 high centred here spans -215 to -115: 20 units above the card's lower edge at -235
// and 20 below the effect text, which ends at -95.
constexpr float kBuyBelowCentre = -165;

// What differs from card to card. `icon` is a key for ScreenIcons::Get; `colour` tints the band
// and the title, not the buttons.
struct Card {
    std::string name;  // the card's; its buttons are BtnCoin<name> and BtnVideo<name>
    const char* icon;
    const char* title;
    engine::Color colour;
};

// Builds a card centred `x` units from the panel's middle. The widgets whose content or visibility
// changes go back in the row; the card's transform is written through `burstAt` into the caller's
// own slot, so each card needs a different one.
UIController::UpgradeRowWidgets BuildCard(const Card& card, engine::Transform* panel, float x,
                                          engine::Ref<engine::Transform>& burstAt) {
    engine::GameObject* root = Element("Card" + card.name, panel, kCardSize, kCentre, {x, 0});
    Picture(root, nullptr, Colours::kShade);
    burstAt = root->transform();
    Picture(Element("Band", root->transform(), {kCardSize.x, 12}, kTop, {0, -6}), nullptr, card.colour);
    Label(Element("Title", root->transform(), {kCardSize.x, 50}, kTop, {0, -45}), card.title, 38, card.colour);
    Picture(Element("Icon", root->transform(), {120, 120}, kTop, {0, -135}), ScreenIcons::Get(card.icon));

    UIController::UpgradeRowWidgets row;
    row.level = Label(Element("TxtLevel", root->transform(), {kCardSize.x, 50}, kCentre, {0, 10}), "Level 1/1", 36);
    row.effect = Label(Element("TxtEffect", root->transform(), {kCardSize.x, 70}, kCentre, {0, -60}), "+0", 58,
                       Colours::kGold);
    // The gem button, the video button and the MAX marker share one place and size, so they are to
    // be shown one at a time. The card starts with the gem button, the other two switched off.
    PillButton coin = MakePillButton("BtnCoin" + card.name, root->transform(), kBuySize, kCentre, {0, kBuyBelowCentre},
                                     Colours::kGreen, "gem", "0");
    row.coin = coin.button;
    row.price = coin.caption;
    PillButton video = MakePillButton("BtnVideo" + card.name, root->transform(), kBuySize, kCentre, {0, kBuyBelowCentre},
                                      Colours::kOrange, "video", "FREE");
    row.video = video.button;
    video.button->gameObject()->SetActive(false);
    engine::GameObject* max = Element("TxtMax", root->transform(), kBuySize, kCentre, {0, kBuyBelowCentre});
    Pill(max, Colours::kPurple);
    Label(Element("Caption", max->transform(), kBuySize), "MAX", 50);
    max->SetActive(false);
    row.max = max;
    return row;
}

}  // namespace

UIAnimations* BuildUpgradePanel(UIController& ui, engine::Transform* mainScreen) {
    engine::GameObject* panel = Element("UpgradePanel", mainScreen, kPanelSize, kBottom, {0, kPanelAboveBottom});
    // 355 units from centre to centre, so the outer cards end at ±(355 + 165) = ±520, the panel's
    // edges.
    const float step = kCardSize.x + kCardGap;
    const UIController::UpgradeRowWidgets hp =
        BuildCard({"HitPoint", "heart", "HEALTH", Colours::kRed}, panel->transform(), -step, ui.upgradeCards[0]);
    const UIController::UpgradeRowWidgets damage =
        BuildCard({"Damage", "bomb", "DAMAGE", Colours::kOrange}, panel->transform(), 0, ui.upgradeCards[1]);
    const UIController::UpgradeRowWidgets booster =
        BuildCard({"Booster", "bolt", "BOOSTER", Colours::kBlue}, panel->transform(), step, ui.upgradeCards[2]);
    ui.txtLevelHitPoint = hp.level;
    ui.txtHpHitPoint = hp.effect;
    ui.txtCoinHitPoint = hp.price;
    ui.btnCoinHitPoint = hp.coin;
    ui.btnVideoHitPoint = hp.video;
    ui.txtMaxHitPoint = hp.max;
    ui.txtLevelDamage = damage.level;
    ui.txtDamage = damage.effect;
    ui.txtCoinDamage = damage.price;
    ui.btnCoinDamage = damage.coin;
    ui.btnVideoDamage = damage.video;
    ui.txtMaxDamage = damage.max;
    // The same two buttons as btnCoinDamage and btnVideoDamage, so a change through either pair of
    // fields shows in both.
    ui.damageBuyCoin = damage.coin;
    ui.damageVideo = damage.video;
    ui.txtLevelBooster = booster.level;
    ui.txtPercentBooster = booster.effect;
    ui.txtCoinBooster = booster.price;
    ui.btnCoinBooster = booster.coin;
    ui.btnVideoBooster = booster.video;
    ui.txtMaxBooster = booster.max;

    // The padlock sits over the damage card's buttons; it is shown only on the locked levels.
    engine::GameObject* lock = Element("LockedDamage", panel->transform(), {110, 110}, kCentre, {0, kBuyBelowCentre});
    // The padlock is a child of the panel, yet the card's own button offset fits because the
    // damage card stands at x = 0. If that card moves, the padlock has to move too.
    Picture(lock, ScreenIcons::Get("lock"));
    lock->SetActive(false);
    ui.lockedDamage = lock;
    // One burst serves all three cards, so it belongs to the panel and starts at its middle.
    ui.upgradeParticle = BuildBurst(panel->transform(), {0, 0}, 260);
    return AddMotion(panel);
}
