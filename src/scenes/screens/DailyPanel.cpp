// The daily gift: five day tiles in a row of three and a row of two, today's on a gold
// background, a claimed tick on the days behind, and the claim button. Days 3 and 5 are costume
// days; the others give gems from the daily-reward table.
#include "rewards/DailogDailyReward.h"
#include "rewards/ItemDailyReward.h"
#include "scenes/screens/Panels.h"
#include "scenes/screens/ScreenIcons.h"
#include "scenes/screens/UiKit.h"
#include "ui/TutorialManager.h"
#include "ui/UIController.h"
#include "ui/motion/UIAnimations.h"

#include <string>

using namespace ScreenKit;
using engine::GameObject;

namespace {

// Places in BuildDailyPanel lie 300 apart across and 370 apart down, so tiles of this size keep
// gaps of 20 and 30. A larger tile needs those places moved too.
constexpr engine::Vector2 kTile{280, 340};
constexpr engine::Color kTileColour{0.18f, 0.2f, 0.38f};
constexpr engine::Color kBackdrop{0.02f, 0.03f, 0.08f, 0.75f};
// The costume days: day position and costume id.
constexpr int kCostumeDayA = 2, kCostumeA = 3;
// Both positions count from zero, so 4 is the tile named Day5. The costume id also serves as an
// index into the catalogue's characters in GiftList.
constexpr int kCostumeDayB = 4, kCostumeB = 5;

// Each time the dialog shows: it is put back as it was built (its close animation faded the
// backdrop and shrank the panel) and shows the saved day as it is now.
class RestoreOnShow : public engine::Cloneable<RestoreOnShow> {
public:
    engine::Ref<engine::Image> backdrop;
    engine::Ref<engine::Transform> panel;
    engine::Ref<DailogDailyReward> gift;
    void OnEnable() override {
        if (backdrop) backdrop->color = kBackdrop;
        if (panel) panel->SetLocalScale(engine::Vector3::one());
        if (gift) gift->Refresh();
    }
};

// Makes one row per tile, in tile order, because BuildDailyPanel pairs row d with tile d. It sets
// no gem amount.
std::vector<DataRewarddaily> GiftList(const DataCharacter& catalogue) {
    std::vector<DataRewarddaily> days;
    for (int d = 0; d < DailogDailyReward::kTiles; ++d) {
        DataRewarddaily day;
        day.Day = d + 1;
        const bool costume = d == kCostumeDayA || d == kCostumeDayB;
        day.typeReward = costume ? 1 : 0;
        // Gem days get kCostumeB here as well, so the id means something only on rows whose
        // typeReward is 1.
        day.idCostume = d == kCostumeDayA ? kCostumeA : kCostumeB;
        day.rewardDescription = costume ? "Costume" : "Gems";
        const size_t shown = static_cast<size_t>(day.idCostume);
        // The id is checked against the catalogue's size before it is used as an index. With five
        // characters, id 3 finds its picture, but id 5 is out of range and day 5 shows the gem
        // instead.
        day.iconReward = costume && shown < catalogue.characters.size() ? catalogue.characters[shown].spIcon
                                                                       : ScreenIcons::Get("gem");
        day.iconRewardLocked = day.iconReward;
        days.push_back(day);
    }
    return days;
}

GameObject* BuildDay(engine::Transform* panel, int d, engine::Vector2 at, const DataRewarddaily& row) {
    GameObject* tile = Element("Day" + std::to_string(d + 1), panel, kTile, kCentre, at);
    Picture(tile, nullptr, kTileColour);
    auto* item = tile->AddComponent<ItemDailyReward>();
    // The highlight is 16 larger than the tile each way, so it shows 8 beyond each edge and stays
    // inside the 20 gap between neighbours.
    item->objToday = Element("Today", tile->transform(), kTile + engine::Vector2{16, 16});
    Picture(item->objToday.get(), nullptr, {1.0f, 0.82f, 0.25f, 0.35f});
    item->objToday->SetActive(false);
    item->txtDay = Label(Element("TxtDay", tile->transform(), {kTile.x, 60}, kTop, {0, -40}), "Day", 46);
    item->icon = Picture(Element("Icon", tile->transform(), {130, 130}, kCentre, {0, 10}), ScreenIcons::Get("gem"));
    // The costume picture has the same centre as the gem icon, and nothing in this function hides
    // either of them.
    GameObject* costume = Element("IconCharacter", tile->transform(), {180, 180}, kCentre, {0, 10});
    Picture(costume, row.iconReward);
    item->iconCharacter = costume;
    item->txtDescription = Label(Element("TxtDescription", tile->transform(), {kTile.x, 56}, kBottom, {0, 40}), "",
                                 44, Colours::kGold);
    item->iconReceived = Element("Received", tile->transform(), {110, 110}, kCentre, {70, 70});
    Picture(item->iconReceived.get(), ScreenIcons::Get("tick"));
    item->iconReceived->SetActive(false);
    // As built, the rays reach 0.925 of the radius, here about 203, well past the tile's half
    // width of 140. BuildBurst returns the object inactive.
    item->effect = BuildBurst(tile->transform(), {0, 0}, 220);
    return tile;
}

}  // namespace

void BuildDailyPanel(UIController& ui, const DataCharacter& catalogue) {
    engine::Canvas* canvas = OwnCanvas("DailyCanvas", kRewardDialogOrder);
    auto* gift = canvas->gameObject()->AddComponent<DailogDailyReward>();
    gift->dataDaily = GiftList(catalogue);
    gift->todayReward = ScreenIcons::Get("disc");
    // A tutorial step held back for the gift shows as the dialog closes.
    gift->showTutorial = [] {
        if (TutorialManager* tutorial = TutorialManager::Instance()) tutorial->ShowTutorial();
    };

    GameObject* dialog = FullScreen("DailyReward", canvas->transform());
    engine::Image* backdrop = Picture(dialog, nullptr, kBackdrop);
    backdrop->raycastTarget = true;
    GameObject* panel = Element("Panel", dialog->transform(), {1000, 1200}, kCentre, {0, 60});
    Label(Element("Title", panel->transform(), {900, 130}, kTop, {0, -60}), "DAILY GIFT", 110, Colours::kGold);
    const engine::Vector2 places[] = {{-300, 230}, {0, 230}, {300, 230}, {-150, -140}, {150, -140}};
    for (int d = 0; d < DailogDailyReward::kTiles; ++d) {
        gift->arrayGift[static_cast<size_t>(d)] = BuildDay(panel->transform(), d, places[d], gift->dataDaily[d]);
    }
    PillButton claim = MakePillButton("BtnClaimDaily", panel->transform(), {520, 150}, kBottom, {0, 190},
                                      Colours::kGreen, "gift", "CLAIM");
    claim.button->onClick.AddListener(gift, &DailogDailyReward::ReceivedGift);
    gift->btnClaim = claim.button->gameObject();
    // Under the claim: the way out, claimed or not.
    PillButton close = MakePillButton("BtnCloseDaily", panel->transform(), {360, 110}, kBottom, {0, 50},
                                      Colours::kShade, "close", "CLOSE");
    close.button->onClick.AddListener(gift, &DailogDailyReward::CloseDialog);
    auto* restore = dialog->AddComponent<RestoreOnShow>();
    restore->backdrop = backdrop;
    restore->panel = panel->transform();
    restore->gift = gift;

    dialog->SetActive(false);
    gift->dialog = dialog;
    ui.dailyRewardUI = dialog;
}
