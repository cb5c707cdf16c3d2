/*
 * Builds the widgets of the ad overlay and hands them to the AdOverlay component, which receives
 * the taps. The component sits on the root canvas, and everything visible hangs under one panel
 * that starts switched off. The panel holds the tappable ad screen, a title, a progress bar, a
 * seconds label and a close button. Only the backdrop, the ad screen and the close button are left
 * able to take presses.
 */
#include "scenes/ads/AdOverlayPanel.h"

#include "core/ObjectDontDestroy.h"
#include "platform/ads/AdOverlay.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/IconPainter.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectTransform.h"
#include "scenes/art/UiIcons.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// Above every screen of the game, whatever order they use.
constexpr int kOverlaySortingOrder = 10000;

// Reference-canvas units (1080 × 1920).
constexpr Vector2 kScreenSize{960, 1200};
constexpr Vector2 kPictureSize{520, 520};
constexpr Vector2 kTitleSize{900, 110};
constexpr Vector2 kBarSize{860, 30};
constexpr Vector2 kSecondsSize{900, 100};
constexpr Vector2 kCloseSize{150, 150};
// Distance of the close button from the panel's top and right edges.
constexpr float kCloseInset = 60;
// These three offsets are distances from the panel's centre. The ad screen reaches 600 up and
// down, so the title at 500 and the bar at 470 lie on it, while the seconds at 720 stand below it.
constexpr float kTitleAboveCentre = 500;
constexpr float kBarBelowCentre = 470;
constexpr float kSecondsBelowCentre = 720;

// Fully opaque, so nothing of the game shows through around the ad.
constexpr Color kBackdrop{0.02f, 0.02f, 0.05f, 1.0f};
constexpr Color kScreen{0.14f, 0.18f, 0.42f, 1.0f};
constexpr Color kBarTrack{1, 1, 1, 0.18f};
constexpr Color kBarFill{1.0f, 0.8f, 0.2f, 1.0f};
constexpr Color kCloseDisc{1, 1, 1, 1};
constexpr Color kCloseCross{0.1f, 0.1f, 0.14f, 1};

// A white disc with a dark cross: readable on any ad.
engine::TexturePtr CloseIcon() {
    using namespace engine::IconShapes;
    const float arm = 0.12f;
    const float reach = 0.5f;
    // One arm of the cross, a diagonal strip with its ends cut to corners. With sign 1 the points
    // are (-0.5, -0.38), (-0.38, -0.5), (0.5, 0.38) and (0.38, 0.5); sign -1 flips y and gives the
    // other diagonal.
    auto bar = [&](float sign) {
        return Polygon({{-reach, sign * (-reach + arm)}, {-reach + arm, sign * -reach}, {reach, sign * (reach - arm)},
                        {reach - arm, sign * reach}});
    };
    // Painted on the first call only; the cross goes on after the disc so that it ends up on top.
    static const engine::TexturePtr icon = engine::IconPainter(engine::UiIcons::kIconSize)
                                               .Fill(Circle({0, 0}, 0.95f), kCloseDisc)
                                               .Fill(Union({bar(1), bar(-1)}), kCloseCross)
                                               .Render("ad_close");
    return icon;
}

// Moves an element up from its anchor, or down when `up` is negative. Callers keep their constants
// positive and put the minus sign in the call.
RectTransform* Centred(GameObject* element, float up) {
    auto* rect = element->GetComponent<RectTransform>();
    rect->SetAnchoredPosition({0, up});
    return rect;
}

engine::Text* Label(const char* name, engine::Transform* parent, Vector2 size, float up, float fontSize) {
    GameObject* object = engine::CreateUiObject(name, parent, size);
    Centred(object, up);
    auto* text = object->AddComponent<engine::Text>();
    text->fontSize = fontSize;
    // The title lies over the ad screen, so it must let taps through for them to count as clicks
    // on the ad.
    text->raycastTarget = false;
    auto* outline = object->AddComponent<engine::Outline>();
    outline->effectColor = {0, 0, 0, 0.8f};
    outline->effectDistance = {3, -3};
    return text;
}

// Used for both the track and the progress fill, which therefore cover the same rectangle.
engine::Image* Bar(const char* name, engine::Transform* parent, Color color) {
    GameObject* object = engine::CreateUiObject(name, parent, kBarSize);
    Centred(object, -kBarBelowCentre);
    auto* image = object->AddComponent<engine::Image>();
    image->color = color;
    image->raycastTarget = false;
    return image;
}

void BuildPicture(engine::AdOverlay& overlay, engine::Transform* panel) {
    GameObject* screen = engine::CreateUiObject("AdScreen", panel, kScreenSize);
    auto* screenImage = screen->AddComponent<engine::Image>();
    screenImage->color = kScreen;
    // The picture is the ad: a tap on it is a click (interstitials report it).
    screen->AddComponent<engine::Button>()->onClick.AddListener(&overlay, &engine::AdOverlay::Click);

    GameObject* picture = engine::CreateUiObject("AdPicture", screen->transform(), kPictureSize);
    auto* gem = picture->AddComponent<engine::Image>();
    gem->sprite = engine::UiIcons::Get("gem");
    // The gem sits in the middle of the ad screen and would otherwise take the taps meant for the
    // button beneath it.
    gem->raycastTarget = false;
    overlay.picture = picture->transform();
}

void BuildClose(engine::AdOverlay& overlay, engine::Transform* panel) {
    GameObject* close = engine::CreateUiObject("AdClose", panel, kCloseSize);
    auto* rect = close->GetComponent<RectTransform>();
    // With anchor and pivot both in the top right corner, the offset is measured corner to corner.
    // The button ends 60 + 150 = 210 below the top edge; on a 1920 high canvas the ad screen
    // begins at 960 - 600 = 360, so the two do not overlap.
    rect->SetAnchors({1, 1});
    rect->SetPivot({1, 1});
    rect->SetAnchoredPosition({-kCloseInset, -kCloseInset});
    close->AddComponent<engine::Image>()->sprite = CloseIcon();
    close->AddComponent<engine::Button>()->onClick.AddListener(&overlay, &engine::AdOverlay::Close);
    overlay.closeButton = close;
}

}  // namespace

engine::AdOverlay& BuildAdOverlay() {
    GameObject* root = GameObject::Create("AdOverlay");
    root->AddComponent<ObjectDontDestroy>();
    root->AddComponent<engine::Canvas>()->sortingOrder = kOverlaySortingOrder;
    auto* overlay = root->AddComponent<engine::AdOverlay>();

    GameObject* panel = engine::CreateUiObject("AdPanel", root->transform());
    panel->GetComponent<RectTransform>()->Stretch();
    // The backdrop takes every press that misses the controls, so the game under it stays still.
    panel->AddComponent<engine::Image>()->color = kBackdrop;
    // Only the panel is switched off. The root with the AdOverlay component stays active, and the
    // widgets added below are hidden along with their parent.
    panel->SetActive(false);
    overlay->panel = panel;

    BuildPicture(*overlay, panel->transform());
    overlay->title = Label("AdTitle", panel->transform(), kTitleSize, kTitleAboveCentre, 84);
    // The track comes first because the fill made next has to lie over it.
    Bar("AdTrack", panel->transform(), kBarTrack);
    engine::Image* fill = Bar("AdProgress", panel->transform(), kBarFill);
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    fill->fillAmount = 0;
    overlay->progress = fill;
    overlay->secondsLeft = Label("AdSeconds", panel->transform(), kSecondsSize, -kSecondsBelowCentre, 64);
    BuildClose(*overlay, panel->transform());
    // The component belongs to the root object, so the reference is good for as long as that
    // object lives.
    return *overlay;
}
