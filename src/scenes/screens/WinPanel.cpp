// The win screen: "Level n", the new item of levels 1, 3, 5, 7, 10 and 15 with its spinning glow,
// the gems won, the chest keys won so far, the five-fold offer (a video) and the next level (or,
// at the third key, the key chest).
#include "data/PlayerprefSave.h"
#include "rewards/ShowKeyGamePlay.h"
#include "scenes/screens/EndPanelParts.h"
#include "scenes/screens/Panels.h"
#include "scenes/screens/ScreenIcons.h"
#include "scenes/screens/ScreenMotions.h"
#include "ui/UIController.h"
#include "ui/motion/UIAnimations.h"

#include <string>

using namespace ScreenKit;

namespace {

constexpr float kItemAboveCentre = 230;
constexpr float kItemScale = 2.0f;         // the pictures are icons; shown large
constexpr float kItemTextWaitingX = -1200;  // slides in from the left

void BuildNewItem(UIController& ui, engine::GameObject* panel) {
    engine::Transform* at = panel->transform();
    engine::GameObject* caption = Element("TextUnlockNewItem", at, {1000, 110}, kCentre, {0, kItemAboveCentre + 215});
    Label(caption, "NEW ITEM!", 90, Colours::kGold);
    caption->SetActive(false);  // shown only by a win that announces an item
    ui.textUnlockNewItem = caption;

    engine::GameObject* glow = Element("EffectBehindItem", at, {500, 500}, kCentre, {0, kItemAboveCentre});
    Picture(glow, ScreenIcons::Get("glow"));
    ui.effectBehindItem = AddMotion(glow);

    engine::GameObject* picture = Element("WinTutorialImg", at, {128, 128}, kCentre, {0, kItemAboveCentre});
    ui.WinTutorialImg = Picture(picture, nullptr);
    AddMotion(picture)->scaleToPos = engine::Vector3{kItemScale, kItemScale, 1};
    picture->transform()->SetLocalScale({kItemScale, kItemScale, 1});

    engine::GameObject* text = Element("WinTutorialTxt", at, {940, 150}, kCentre, {kItemTextWaitingX, kItemAboveCentre - 250});
    ui.WinTutorialTxt = Label(text, "", 56);
    AddMotion(text);
    ui.newItemSprite = ScreenIcons::NewItemPictures();
}

// Between the gem line and the five-fold offer: one key per win towards the chest.
void BuildKeyRow(engine::GameObject* panel) {
    constexpr float kKey = 84;
    engine::GameObject* row = Element("KeyRow", panel->transform(), {330, 96}, kBottom, {0, 640});
    Pill(row, Colours::kShade);
    auto* keys = row->AddComponent<ShowKeyGamePlay>();
    keys->spKeyOn = ScreenIcons::Get("key_on");
    keys->spKeyOff = ScreenIcons::Get("key_off");
    for (int i = 0; i < PlayerprefSave::kChestKeys; ++i) {
        const float x = (static_cast<float>(i) - 1.0f) * (kKey + 10);
        keys->keyRewards.emplace_back(
            Picture(Element("Key" + std::to_string(i), row->transform(), {kKey, kKey}, kCentre, {x, 0}), keys->spKeyOff));
    }
}

}  // namespace

void BuildWinPanel(UIController& ui, engine::Transform* endScreens) {
    using namespace EndPanelParts;
    engine::GameObject* panel = Panel("PanelGameWin", endScreens);
    ui.panelGameWin = panel;
    ui.txtLevelWin = Title(panel, "COMPLETE!", Colours::kGreen);
    BuildNewItem(ui, panel);
    ui.txtDiamondWin = GemLine(panel);
    BuildKeyRow(panel);

    PillButton x5 = MakePillButton("BtnX5", panel->transform(), kBigButton, kBottom, {0, kBigButtonAboveBottom},
                                   Colours::kOrange, "video", "x5 GEMS");
    x5.button->onClick.AddListener(&ui, &UIController::btnX5Click);
    x5.pulse->gameObject()->AddComponent<PulseOnEnable>();
    x5.button->gameObject()->AddComponent<DimWhenDisabled>();
    ui.btnX5 = x5.button;

    PillButton next = MakePillButton("BtnNext", panel->transform(), kSmallButton, kBottom,
                                     {0, kSmallButtonAboveBottom}, Colours::kGreen, "next", "NEXT");
    next.button->onClick.AddListener(&ui, &UIController::btnNextClick);
}
