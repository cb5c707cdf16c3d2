/*
 * Builds a joystick as a small tree: a transparent area that fills the parent and holds the
 * Joystick component, a ring under it, and a handle under the ring. The two pictures are painted
 * on first use and kept in function statics, so size and tint come from each look and not from the
 * texture.
 */
#include "platform/ui/JoystickFactory.h"

#include "platform/ui/IconPainter.h"
#include "platform/ui/Image.h"

namespace engine {

namespace {
using namespace IconShapes;

constexpr int kIconSize = 128;

// White pictures, tinted by the look's colour; painted once and shared by every joystick.
const TexturePtr& RingIcon() {
    // The faint disc ends at 0.86, where the brighter rim begins, so the two do not overlap.
    static const TexturePtr icon = IconPainter(kIconSize)
                                       .Fill(Circle({0, 0}, 0.86f), {1, 1, 1, 0.18f})
                                       .Fill(Minus(Circle({0, 0}, 0.98f), Circle({0, 0}, 0.86f)), {1, 1, 1, 0.8f})
                                       .Render("icon:ring");
    return icon;
}

const TexturePtr& KnobIcon() {
    static const TexturePtr icon = IconPainter(kIconSize).Fill(Circle({0, 0}, 0.95f), {1, 1, 1, 0.9f}).Render("icon:knob");
    return icon;
}

RectTransform* AddPicture(const char* name, Transform* parent, float diameter, const TexturePtr& icon, Color color) {
    GameObject* object = CreateUiObject(name, parent, {diameter, diameter});
    auto* image = object->AddComponent<Image>();
    image->sprite = icon;
    image->color = color;
    image->raycastTarget = false;
    return object->GetComponent<RectTransform>();
}
}  // namespace

Joystick* CreateJoystick(Transform* parent, const JoystickLook& look) {
    GameObject* area = CreateUiObject("Joystick", parent);
    area->GetComponent<RectTransform>()->Stretch();
    // AppendGraphic skips quads with zero alpha, so this image draws nothing and only serves as
    // the area's raycast target.
    area->AddComponent<Image>()->color = Color::clear();
    RectTransform* ring = AddPicture("Ring", area->transform(), look.ringDiameter, RingIcon(), look.color);
    RectTransform* handle = AddPicture("Handle", ring->transform(), look.handleDiameter, KnobIcon(), look.color);
    // The handle is the ring's child, so this hides both until the ring is activated again.
    ring->gameObject()->SetActive(false);
    auto* joystick = area->AddComponent<Joystick>();
    joystick->ring = ring;
    joystick->handle = handle;
    return joystick;
}

}  // namespace engine
