#include "platform/ui/JoystickFactory.h"

#include "platform/ui/Image.h"
#include "platform/ui/UiIcons.h"

namespace engine {

namespace {
RectTransform* AddPicture(const char* name, Transform* parent, float diameter, const char* icon, Color color) {
    GameObject* object = CreateUiObject(name, parent, {diameter, diameter});
    auto* image = object->AddComponent<Image>();
    image->sprite = UiIcons::Get(icon);
    image->color = color;
    image->raycastTarget = false;
    return object->GetComponent<RectTransform>();
}
}  // namespace

Joystick* CreateJoystick(Transform* parent, const JoystickLook& look) {
    GameObject* area = CreateUiObject("Joystick", parent);
    area->GetComponent<RectTransform>()->Stretch();
    area->AddComponent<Image>()->color = Color::clear();
    RectTransform* ring = AddPicture("Ring", area->transform(), look.ringDiameter, "ring", look.color);
    RectTransform* handle = AddPicture("Handle", ring->transform(), look.handleDiameter, "knob", look.color);
    ring->gameObject()->SetActive(false);
    auto* joystick = area->AddComponent<Joystick>();
    joystick->ring = ring;
    joystick->handle = handle;
    return joystick;
}

}  // namespace engine
