// The key chest, a panel of the game scene on a canvas of its own (the win screen's next button
// opens it at the third key; it leaves by loading the next level): the coin balance, the best
// prize on show (the costume's portrait or a coin), a 3 × 3 grid of boxes that idle out of step,
// and along the bottom the key row, which gives way to the video and back buttons (or close).
// Nine boxes take the visit's nine keys (three, and three per video, twice) exactly.
#include "platform/animation/AnimationClipBuilder.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerBuilder.h"
#include "rewards/ChangeCostumePlayer.h"
#include "rewards/ControlBestReward.h"
#include "rewards/ItemReward.h"
#include "scenes/screens/Panels.h"
#include "scenes/screens/ScreenIcons.h"
#include "scenes/screens/UiKit.h"
#include "ui/UIController.h"

#include <string>

using namespace ScreenKit;
using engine::GameObject;

namespace {

constexpr int kColumns = 3;
constexpr int kBoxes = 9;
constexpr float kPitch = 300;
constexpr engine::Vector2 kTile{270, 285};
constexpr float kGridAboveBottom = 800;
constexpr float kBottomRow = 220;
constexpr float kShowcaseBelowTop = 410;
constexpr engine::Color kBackdrop{0.1f, 0.06f, 0.18f};
constexpr engine::Color kTileColour{0.22f, 0.16f, 0.36f};

// Nine draws for the eight ordinary boxes: one amount is left over each visit.
const std::vector<int> kCoinAmounts{10, 15, 20, 25, 30, 40, 50, 75, 100};

// A closed box rocks on its lid now and then; its animator is held back by the box's own delay.
engine::ControllerPtr BoxIdleController() {
    static const engine::ControllerPtr controller = [] {
        constexpr float kSeconds = 2.4f;
        const engine::ClipPtr rock = engine::AnimationClipBuilder("chest_idle", kSeconds)
                                         .Euler("Art", 0.0f, {0, 0, 0})
                                         .Euler("Art", 0.15f, {0, 0, 7})
                                         .Euler("Art", 0.3f, {0, 0, -7})
                                         .Euler("Art", 0.45f, {0, 0, 4})
                                         .Euler("Art", 0.6f, {0, 0, 0})
                                         .Scale("Art", 0.0f, engine::Vector3::one())
                                         .Scale("Art", 0.3f, {1.08f, 1.08f, 1})
                                         .Scale("Art", 0.6f, engine::Vector3::one())
                                         .Scale("Art", kSeconds, engine::Vector3::one())
                                         .Build();
        engine::AnimatorControllerBuilder builder("chest box");
        builder.State("Idle", rock).Loop();
        return builder.Build();
    }();
    return controller;
}

// A key of the row shrinks away when its bool "hiden" is set, and grows back when it is cleared.
engine::ControllerPtr KeyController() {
    static const engine::ControllerPtr controller = [] {
        constexpr float kSeconds = 0.25f;
        const engine::ClipPtr shown =
            engine::AnimationClipBuilder("key_shown", kSeconds).Scale("Art", 0.0f, engine::Vector3::zero())
                .Scale("Art", kSeconds, engine::Vector3::one())
                .Build();
        const engine::ClipPtr hidden =
            engine::AnimationClipBuilder("key_hidden", kSeconds).Scale("Art", 0.0f, engine::Vector3::one())
                .Scale("Art", kSeconds, engine::Vector3::zero())
                .Build();
        engine::AnimatorControllerBuilder builder("chest key");
        builder.Bool("hiden");
        builder.State("Shown", shown);
        builder.State("Hidden", hidden);
        builder.DefaultState("Shown");
        builder.Transition("Shown", "Hidden").WhenBool("hiden", true);
        builder.Transition("Hidden", "Shown").WhenBool("hiden", false);
        return builder.Build();
    }();
    return controller;
}

GameObject* BuildBox(engine::Transform* grid, int index, ControlBestReward& chest) {
    const float x = (static_cast<float>(index % kColumns) - 1.0f) * kPitch;
    const float y = (1.0f - static_cast<float>(index / kColumns)) * kPitch;
    GameObject* tile = Element("ChestBox" + std::to_string(index), grid, kTile, kCentre, {x, y});
    Picture(tile, nullptr, kTileColour)->raycastTarget = true;  // the tap target
    auto* item = tile->AddComponent<ItemReward>();
    tile->AddComponent<engine::Button>()->onClick.AddListener(item, &ItemReward::OnItemClick);

    // The prizes, under the box until it opens.
    item->rewardCoin = Hidden(Element("RewardCoin", tile->transform(), kTile));
    Picture(Element("Coin", item->rewardCoin->transform(), {130, 130}, kCentre, {0, 40}), ScreenIcons::Get("coin"));
    item->txtCoin = Label(Element("TxtCoin", item->rewardCoin->transform(), {kTile.x, 70}, kCentre, {0, -70}), "0", 60,
                          Colours::kGold);
    item->object3d = Hidden(Element("RewardCostume", tile->transform(), kTile));
    Picture(Element("Glow", item->object3d->transform(), kTile), ScreenIcons::Get("glow"));
    item->imgIcon = Picture(Element("Icon", item->object3d->transform(), {230, 230}, kCentre, {0, 10}), nullptr);

    // The box sits 80 below its seat (its closed place), so the seat is raised to keep it on the tile.
    GameObject* seat = Element("BoxSeat", tile->transform(), {220, 220}, kCentre, {0, 60});
    GameObject* box = Element("Box", seat->transform(), {220, 220});
    item->box = box->transform();
    GameObject* closed = Element("BoxOff", box->transform(), {220, 220});
    Picture(Element("Art", closed->transform(), {220, 220}), ScreenIcons::Get("chest"));
    closed->AddComponent<engine::Animator>(BoxIdleController());
    item->effBoxOff = closed;
    item->effBoxOpen = Hidden(Element("BoxOpen", box->transform(), {220, 220}));
    Picture(item->effBoxOpen.get(), ScreenIcons::Get("chest_open"));
    item->effBox = BuildBurst(box->transform(), {0, 40}, 190);
    chest.itemReward.emplace_back(tile);
    return tile;
}

// The best prize on show: a portrait per costume, which the model's ChangeCostumePlayer switches.
void BuildShowcase(engine::Transform* panel, ControlBestReward& chest, const DataCharacter& catalogue) {
    GameObject* showcase = Element("BestPrize", panel, {420, 420}, kTop, {0, -kShowcaseBelowTop});
    GameObject* glow = Element("EffectTop", showcase->transform(), {520, 520});
    Picture(glow, ScreenIcons::Get("glow"));
    chest.effectTop = glow;

    GameObject* model = Element("Obj3d", showcase->transform(), {340, 340});
    auto* dresser = model->AddComponent<ChangeCostumePlayer>();
    for (const Character& costume : catalogue.characters) {
        GameObject* look = Element("Costume" + std::to_string(costume.Id_Character), model->transform(), {340, 340});
        Picture(look, costume.spIcon);
        dresser->costumes.emplace_back(Hidden(look));
    }
    chest.obj3d = model;
    chest.objCoin = Hidden(Element("ObjCoin", showcase->transform(), {260, 260}));
    Picture(chest.objCoin.get(), ScreenIcons::Get("coin"));
    Label(Element("Amount", chest.objCoin->transform(), {300, 90}, kBottom, {0, -20}),
          std::to_string(chest.specialRewardCoin), 70, Colours::kGold);
    Label(Element("Caption", showcase->transform(), {600, 70}, kBottom, {0, -30}), "BEST PRIZE", 52, Colours::kGold);
}

void BuildCoinBalance(engine::Transform* panel, ControlBestReward& chest) {
    GameObject* line = Element("CoinBalance", panel, {360, 110}, kTopRight, {-220, -130});
    Pill(line, Colours::kShade);
    Picture(Element("Coin", line->transform(), {90, 90}, {0, 0.5f}, {65, 0}), ScreenIcons::Get("coin"));
    chest.txtCoin = Label(Element("TxtCoin", line->transform(), {230, 100}, kCentre, {50, 0}), "0", 64, Colours::kGold);
}

void BuildKeyRow(engine::Transform* panel, ControlBestReward& chest) {
    constexpr float kKey = 120;
    GameObject* row = Element("ShowKey", panel, {470, 150}, kBottom, {0, kBottomRow});
    Pill(row, Colours::kShade);
    for (int i = 0; i < ControlBestReward::kKeysPerVisit; ++i) {
        GameObject* key = Element("Key" + std::to_string(i), row->transform(), {kKey, kKey}, kCentre,
                                  {(static_cast<float>(i) - 1.0f) * (kKey + 20), 0});
        Picture(Element("Off", key->transform(), {kKey, kKey}), ScreenIcons::Get("key_off"));
        Picture(Element("Art", key->transform(), {kKey, kKey}), ScreenIcons::Get("key_on"));
        key->AddComponent<engine::Animator>(KeyController());
        chest.keyRewards.emplace_back(key);
    }
    chest.showKey = row;
}

void BuildButtons(engine::Transform* panel, ControlBestReward& chest) {
    PillButton video = MakePillButton("BtnVideoKey", panel, {560, 150}, kBottom, {-220, kBottomRow}, Colours::kOrange,
                                      "video", "+3 KEYS");
    video.button->onClick.AddListener(&chest, &ControlBestReward::btnViewVideoKeyClick);
    chest.btnVideoKey = Hidden(video.button->gameObject());
    PillButton back = MakePillButton("BtnChestBack", panel, {360, 150}, kBottom, {300, kBottomRow}, Colours::kBlue,
                                     "next", "BACK");
    back.button->onClick.AddListener(&chest, &ControlBestReward::btnReturnGameplay);
    chest.btnBack = Hidden(back.button->gameObject());
    PillButton close = MakePillButton("BtnChestClose", panel, {520, 150}, kBottom, {0, kBottomRow}, Colours::kGreen,
                                      "next", "CLOSE");
    close.button->onClick.AddListener(&chest, &ControlBestReward::btnCloseClick);
    chest.btnClose = Hidden(close.button->gameObject());
}

}  // namespace

void BuildChestPanel(UIController& ui, DataCharacterPtr catalogue) {
    engine::Canvas* canvas = OwnCanvas("KeyChestCanvas", kKeyChestOrder);
    GameObject* panel = FullScreen("KeyChestUI", canvas->transform());
    Picture(panel, nullptr, kBackdrop)->raycastTarget = true;
    auto* chest = panel->AddComponent<ControlBestReward>();
    chest->listCoin = kCoinAmounts;
    chest->dataCharacter = catalogue;

    // Left of the coin balance.
    Label(Element("Title", panel->transform(), {620, 110}, kTop, {-150, -130}), "KEY CHEST", 84, Colours::kGold);
    BuildCoinBalance(panel->transform(), *chest);
    if (catalogue) BuildShowcase(panel->transform(), *chest, *catalogue);
    GameObject* grid = Element("Boxes", panel->transform(), {kColumns * kPitch, 3 * kPitch}, kBottom,
                               {0, kGridAboveBottom});
    for (int i = 0; i < kBoxes; ++i) BuildBox(grid->transform(), i, *chest);
    BuildKeyRow(panel->transform(), *chest);
    BuildButtons(panel->transform(), *chest);
    chest->panelLoad = LoadCover(panel->transform());

    panel->SetActive(false);
    ui.keyChestUI = panel;
}
