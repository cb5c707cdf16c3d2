// The costume shop: a back button, a 4 × 3 grid of costume tiles in the lower half and, above it,
// the player's own model as the preview, turning slowly while the shop shows.
#include "platform/time/Time.h"
#include "rewards/ControlShop.h"
#include "rewards/ItemShop.h"
#include "scenes/screens/Panels.h"
#include "scenes/screens/ScreenIcons.h"
#include "scenes/screens/UiKit.h"
#include "ui/UIController.h"
#include "ui/motion/UIAnimations.h"

#include <string>

using namespace ScreenKit;
using engine::GameObject;

namespace {

constexpr int kColumns = 4;
constexpr int kTiles = 12;
constexpr float kTile = 230;
constexpr float kPitch = 250;
// 1000 × 750 units. The 3 is the row count, kTiles / kColumns, and must change with them, as must
// the centring offsets in BuildTile.
constexpr engine::Vector2 kGridSize{kColumns * kPitch, 3 * kPitch};
constexpr float kGridAboveBottom = 90;
constexpr float kTurnDegreesPerSecond = 40;

// Turns the preview model about its vertical axis while the shop shows, and puts it back as it hides.
class TurnWhileShown : public engine::Cloneable<TurnWhileShown> {
public:
    engine::Ref<engine::Transform> model;

    void OnEnable() override {
        // Read again on each show, so a pose the model was given while the shop was hidden becomes
        // the one to return to.
        if (model) rest_ = model->localEulerAngles();
    }
    void Update() override {
        if (!model) return;
        engine::Vector3 angles = model->localEulerAngles();
        // Scaled by the frame time, so a full turn takes 9 seconds at any frame rate.
        angles.y += kTurnDegreesPerSecond * engine::Time::deltaTime;
        model->SetLocalEulerAngles(angles);
    }
    void OnDisable() override {
        if (model) model->SetLocalEulerAngles(rest_);
    }

private:
    engine::Vector3 rest_;
};

// Builds one tile in its starting state, with the lock cover showing and the selection, check and
// video marks hidden. The parts that change later are stored in the ItemShop. Later siblings draw
// over earlier ones, so the order of creation is also the layering.
GameObject* BuildTile(engine::Transform* grid, int index) {
    // Tiles fill row by row from the top left, around the grid's centre: 1.5 is the middle of
    // columns 0 to 3 and 1 the middle row. Index 5 is column 1, row 1, which gives x = -125 and y
    // = 0.
    const float x = (static_cast<float>(index % kColumns) - 1.5f) * kPitch;
    const float y = (1.0f - static_cast<float>(index / kColumns)) * kPitch;
    GameObject* tile = Element("ItemShop" + std::to_string(index), grid, {kTile, kTile}, kCentre, {x, y});
    auto* item = tile->AddComponent<ItemShop>();
    const engine::Vector2 face{kTile, kTile};

    // Made first so that it lies behind the frame; being 24 units larger, it reaches up to 12
    // units past each side.
    item->bgSelected = Hidden(Element("BgSelected", tile->transform(), face + engine::Vector2{24, 24}));
    Picture(item->bgSelected.get(), ScreenIcons::Get("disc"), Colours::kGold);
    GameObject* frame = Element("Frame", tile->transform(), face);
    Picture(frame, nullptr, Colours::kShade);

    GameObject* normal = Element("ShopTile" + std::to_string(index), tile->transform(), face);
    normal->AddComponent<engine::Image>()->color = engine::Color::clear();  // the tap target
    normal->AddComponent<engine::Button>();
    // No costume is known yet, so the image starts without a sprite and its pointer is kept in the
    // item.
    item->imgIcon1 = Picture(Element("Icon", normal->transform(), face * 0.86f), nullptr);
    item->objIconDefault = normal;

    GameObject* chosen = Hidden(Element("IconChoose", tile->transform(), face));
    Picture(Element("Glow", chosen->transform(), face), nullptr, {1.0f, 0.85f, 0.3f, 0.35f});
    item->imgIcon2 = Picture(Element("Icon", chosen->transform(), face * 0.92f), nullptr);
    item->objIconChoose = chosen;

    // The check mark and the video badge share the top-right corner, so both start hidden.
    item->vCheck = Hidden(Element("VCheck", tile->transform(), {70, 70}, kTopRight, {-30, -30}));
    Picture(item->vCheck.get(), ScreenIcons::Get("tick"));
    GameObject* video = Hidden(Element("ButtonVideo", tile->transform(), {90, 70}, kTopRight, {-40, -30}));
    Picture(video, ScreenIcons::Get("video"), Colours::kOrange);
    item->objButtonVideo = video;

    // The cover lies over the whole tile and takes its taps until the level is reached.
    GameObject* cover = Element("IconLock", tile->transform(), face);
    // Picture turns pointer hits off; without turning them on again here, taps would pass through
    // to the tile's button.
    Picture(cover, nullptr, {0.02f, 0.02f, 0.06f, 0.72f})->raycastTarget = true;
    item->imgIconLock = Picture(Element("Picture", cover->transform(), face * 0.6f, kCentre, {0, 20}), nullptr,
                                {1, 1, 1, 0.35f});
    Picture(Element("Lock", cover->transform(), {90, 90}, kCentre, {0, 20}), ScreenIcons::Get("lock"));
    item->objIconLock = cover;
    // A child of the tile, not of the cover: it draws above the cover because it is made later,
    // and hiding the cover doesn't hide it.
    item->txtLevel = Label(Element("TxtLevel", tile->transform(), {kTile, 56}, kBottom, {0, 30}), "Level 0", 40);
    return tile;
}

}  // namespace

// Fills in the shop's references while building, and hands the finished panel to the UI controller
// hidden. The preview's parts belong to the player's model; only references to them are passed on
// here.
void BuildShopPanel(UIController& ui, const ShopPreview& preview, DataCharacterPtr catalogue) {
    engine::Canvas* canvas = OwnCanvas("ShopCanvas", kShopOrder);
    GameObject* panel = FullScreen("ShopUI", canvas->transform());
    auto* shop = panel->AddComponent<ControlShop>();
    shop->dataCharacter = std::move(catalogue);
    shop->meshRendererCostume = preview.costume;
    shop->baseMesh = preview.baseBody;
    shop->animCharacter = preview.animator;
    panel->AddComponent<TurnWhileShown>()->model = preview.model;

    // Elements are placed by their centre, so half the grid's height is added: 90 + 375 = 465 puts
    // the lower edge 90 units above the screen's bottom.
    GameObject* grid = Element("Grid", panel->transform(), kGridSize, kBottom, {0, kGridAboveBottom + kGridSize.y / 2});
    Picture(Element("Backing", grid->transform(), kGridSize + engine::Vector2{40, 40}), nullptr, Colours::kShade);
    // The position in itemShop equals the tile's index, the same number its object names carry.
    for (int i = 0; i < kTiles; ++i) shop->itemShop.push_back(BuildTile(grid->transform(), i));

    Label(Element("Title", panel->transform(), {700, 110}, kTop, {0, -190}), "COSTUMES", 80, Colours::kGold);
    PillButton back = MakePillButton("BtnShopBack", panel->transform(), {260, 110}, kTopLeft, {170, -190},
                                     Colours::kBlue, "next", "BACK");
    // The arrow points back.
    if (engine::Transform* arrow = back.pulse->transform()->Find("Icon")) arrow->SetLocalScale({-1, 1, 1});
    back.button->onClick.AddListener(shop, &ControlShop::btnReturnGameplay);

    GameObject* notice = Hidden(Element("TextNotification", panel->transform(), {800, 100}, kCentre, {0, 120}));
    Pill(notice, Colours::kShade);
    Label(Element("Text", notice->transform(), {800, 100}), "Reach the level to unlock", 48);
    shop->TextNotification = notice;
    // Made last so that it covers the grid and the back button, and takes their taps while it
    // shows.
    shop->panelLoad = LoadCover(panel->transform());

    panel->SetActive(false);
    ui.shopUI = panel;
}
