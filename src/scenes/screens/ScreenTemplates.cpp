// Templates the screens clone: the gem picture that flies to the counter, and the short message
// (its own canvas, so a pooled copy draws over every screen wherever it is parented).
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "scenes/screens/Panels.h"
#include "scenes/screens/ScreenIcons.h"
#include "scenes/screens/ScreenMotions.h"
#include "scenes/screens/UiKit.h"
#include "ui/UIController.h"
#include "ui/motion/SmallMotions.h"

using namespace ScreenKit;

namespace {

engine::GameObject* BuildFlyingGem() {
    engine::GameObject* gem = engine::GameObject::CreateTemplate("DiamondFly");
    engine::CreateUiObject("Picture", gem->transform(), {110, 110});
    Picture(gem->transform()->GetChild(0)->gameObject(), ScreenIcons::Get("gem"));
    engine::RectTransform::Of(gem)->SetSize({110, 110});
    return gem;
}

engine::GameObject* BuildMessage() {
    constexpr engine::Vector2 kSize{860, 150};
    engine::GameObject* message = engine::GameObject::CreateTemplate("Messager");
    auto* canvas = message->AddComponent<engine::Canvas>();
    canvas->sortingOrder = kMessageOrder;
    engine::GameObject* box = Element("Box", message->transform(), kSize, kCentre, {0, 120});
    Pill(box, Colours::kShade);
    auto* text = Label(Element("TxtText", box->transform(), kSize), "", 64, Colours::kGold);
    box->AddComponent<MessageRise>();
    auto* shown = message->AddComponent<CanvasMessage>();
    shown->canvas = canvas;
    shown->txtText = text;
    return message;
}

}  // namespace

void BuildScreenTemplates(UIController& ui, engine::Canvas& mainCanvas) {
    ui.canvasScaler = &mainCanvas;
    ui.Pr_diamondFly = BuildFlyingGem();
    ui.objMessager = BuildMessage();
}
