/*
 * Assembles the small UI objects that the panels are made of. Element and FullScreen create and
 * place a rectangle, Label, Picture and Pill add what is drawn in it, and MakePillButton stacks
 * these into a button. Texts and pictures come out deaf to the pointer, so code that wants taps
 * must set raycastTarget again on the returned image. Sizes are read while building, so an element
 * needs its final size before Pill fills it.
 */
#include "scenes/screens/UiKit.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectTransform.h"
#include "scenes/screens/ScreenIcons.h"
#include "ui/motion/BtnClickPlaySound.h"
#include "ui/motion/UIAnimations.h"

namespace ScreenKit {

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr float kOutlineShare = engine::Font::kHaloShare;  // of the font size: outlines drawn from the font's halos
constexpr float kIconShare = 0.62f;     // of a button's height
constexpr float kPopUpSeconds = 0.15f;
constexpr float kPopDownSeconds = 0.12f;
constexpr float kPulseUpSeconds = 0.45f;
constexpr float kPulseDownSeconds = 0.45f;

// Loaded on the first call and kept by the static, so all labels share one font. If Load yields
// nothing for the path, the engine's default font is used instead.
std::shared_ptr<const engine::Font> BoldFont() {
    static const std::shared_ptr<const engine::Font> font = [] {
        std::shared_ptr<const engine::Font> bold = engine::Font::Load(kBoldFont);
        return bold ? bold : engine::Font::Default();
    }();
    return font;
}

}  // namespace

engine::Canvas* OwnCanvas(const std::string& name, int sortingOrder) {
    auto* canvas = GameObject::Create(name)->AddComponent<engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    return canvas;
}

GameObject* Hidden(GameObject* object) {
    object->SetActive(false);
    return object;
}

GameObject* Element(const std::string& name, engine::Transform* parent, Vector2 size, Vector2 anchor,
                    Vector2 position) {
    // Anchors are measured against the parent's rectangle: a canvas not awake yet has none.
    RectTransform::Of(parent->gameObject());
    GameObject* element = engine::CreateUiObject(name, parent, size);
    auto* rect = element->GetComponent<RectTransform>();
    rect->SetAnchors(anchor);
    rect->SetAnchoredPosition(position);
    return element;
}

GameObject* FullScreen(const std::string& name, engine::Transform* parent) {
    GameObject* element = engine::CreateUiObject(name, parent);
    element->GetComponent<RectTransform>()->Stretch();
    return element;
}

engine::Text* Label(GameObject* element, const std::string& text, float fontSize, engine::Color color) {
    auto* label = element->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->font = BoldFont();
    label->raycastTarget = false;
    auto* outline = element->AddComponent<engine::Outline>();
    outline->effectColor = Colours::kOutline;
    const float width = fontSize * kOutlineShare;
    outline->effectDistance = {width, -width};
    return label;
}

engine::Image* Picture(GameObject* element, engine::TexturePtr sprite, engine::Color color) {
    auto* image = element->AddComponent<engine::Image>();
    image->sprite = std::move(sprite);
    image->color = color;
    image->raycastTarget = false;
    return image;
}

GameObject* LoadCover(engine::Transform* screen) {
    GameObject* cover = Hidden(FullScreen("PanelLoad", screen));
    // Picture turns raycastTarget off, so it is turned back on here; otherwise taps would pass
    // through the cover to the screen.
    Picture(cover, nullptr, {0, 0, 0, 0.6f})->raycastTarget = true;
    return cover;
}

// Adds three children: a half disc at each end and a plain bar whose ends meet the discs' centres.
// For 860 × 150 the caps are 150 across, centred 75 in from the ends, and the middle is 710 wide.
// The element must have a RectTransform and be at least as wide as it is high; a square one gets a
// middle of width 0 and becomes a disc.
void Pill(GameObject* element, engine::Color color) {
    const Vector2 size = element->GetComponent<RectTransform>()->size();
    const float cap = size.y;
    const engine::TexturePtr disc = ScreenIcons::Get("disc");
    // Half discs, so a see-through pill has no darker overlaps.
    const auto halfDisc = [&](const char* name, Vector2 anchor, float x, float turn) {
        engine::GameObject* capObject = Element(name, element->transform(), {cap, cap}, anchor, {x, 0});
        capObject->transform()->SetLocalEulerAngles({0, 0, turn});
        engine::Image* image = Picture(capObject, disc, color);
        image->type = engine::Image::Type::Filled;
        image->fillMethod = engine::Image::FillMethod::Radial360;
        image->fillAmount = 0.5f;
    };
    // Both caps are filled on the same half of the disc, so the left one is turned by 180° to face
    // outwards.
    halfDisc("CapLeft", {0, 0.5f}, cap * 0.5f, 180.0f);
    Picture(Element("Middle", element->transform(), {size.x - cap, size.y}), nullptr, color);
    halfDisc("CapRight", {1, 0.5f}, -cap * 0.5f, 0.0f);
}

UIAnimations* AddMotion(GameObject* element) {
    auto* motion = element->AddComponent<UIAnimations>();
    motion->scaleUpBigDur = kPopUpSeconds;
    motion->scaleDownToDesiredScaleDur = kPopDownSeconds;
    motion->easeType = engine::Ease::OutQuad;
    return motion;
}

// The root holds the click target and keeps its size, while the face below it carries the drawn
// parts and is what the pulse animates. The face's children are added back to front: shadow, body,
// shine, icon, caption.
PillButton MakePillButton(const std::string& name, engine::Transform* parent, Vector2 size, Vector2 anchor,
                          Vector2 position, engine::Color color, const std::string& icon, const std::string& caption) {
    PillButton made;
    GameObject* root = Element(name, parent, size, anchor, position);
    // The pointer target: the whole button, drawn as nothing.
    root->AddComponent<engine::Image>()->color = engine::Color::clear();
    made.button = root->AddComponent<engine::Button>();
    root->AddComponent<BtnClickPlaySound>();

    GameObject* face = Element("Face", root->transform(), size);
    made.pulse = AddMotion(face);
    // Replaces the quicker pop timing that AddMotion has just set.
    made.pulse->scaleUpBigDur = kPulseUpSeconds;
    made.pulse->scaleDownToDesiredScaleDur = kPulseDownSeconds;
    made.pulse->easeType = engine::Ease::InOutSine;
    GameObject* shadow = Element("Shadow", face->transform(), size, kCentre, {0, -12});
    Pill(shadow, {0, 0, 0, 0.35f});
    Pill(Element("Body", face->transform(), size), color);
    Pill(Element("Shine", face->transform(), {size.x - size.y * 0.5f, size.y * 0.3f}, kCentre, {0, size.y * 0.22f}),
         {1, 1, 1, 0.18f});
    const float iconSize = size.y * kIconShare;
    const bool hasCaption = !caption.empty();
    // For 560 × 170 with a caption, the icon is 105.4 wide and centred at x = -165.4. The text
    // then starts at -112.7 and is 341.7 wide, ending 51 short of the button's right end. Without
    // a caption the icon sits in the middle.
    const float iconX = hasCaption ? -size.x * 0.5f + size.y * 0.55f + iconSize * 0.2f : 0.0f;
    Picture(Element("Icon", face->transform(), {iconSize, iconSize}, kCentre, {iconX, 0}), ScreenIcons::Get(icon));
    // With an empty caption made.caption stays null, so a caller may use it only after passing a
    // text.
    if (hasCaption) {
        const float textLeft = iconX + iconSize * 0.5f;
        const float textWidth = size.x * 0.5f - textLeft - size.y * 0.3f;
        made.caption = Label(Element("Caption", face->transform(), {textWidth * 1.0f, size.y}, kCentre,
                                     {textLeft + textWidth * 0.5f, 0}),
                             caption, size.y * 0.4f);
    }
    return made;
}

}  // namespace ScreenKit
