// The guide shown for 3 s as the level starts: what the mission asks of the player.
#include "scenes/screens/Panels.h"
#include "scenes/screens/ScreenMotions.h"
#include "scenes/screens/UiKit.h"
#include "ui/UIController.h"

using namespace ScreenKit;

void BuildGuide(UIController& ui, engine::Transform* hud) {
    constexpr engine::Vector2 kSize{900, 130};
    engine::GameObject* guide = Element("UiMuitenNv", hud, kSize, kCentre, {0, 330});
    Pill(guide, Colours::kShade);
    ui.txtGuide = Label(Element("TxtGuide", guide->transform(), kSize), "Find all the gems", 60, Colours::kGold);
    auto* rise = guide->AddComponent<MessageRise>();
    rise->rise = 40;
    rise->seconds = 3.0f;
    guide->SetActive(false);
    ui.UiMuitenNv = guide;
}
