/*
 * Small independent components that share no state and act only when an engine callback, a timer
 * or a listener calls them.
 */
#include "ui/motion/SmallMotions.h"

#include "platform/time/Time.h"
#include "platform/ui/Toggle.h"

namespace {

constexpr float kAutoHideSeconds = 5.0f;

}  // namespace

void AutoRound::OnEnable() { transform()->SetEulerAngles({0, 0, 0}); }

void AutoRound::Update() {
    // Scaled by the frame time so the speed does not depend on the frame rate: 30 degrees per
    // second is half a degree in a 1/60 s frame.
    if (isRound) transform()->Rotate(velocity * speed * engine::Time::deltaTime);
}

void AutoHidenObject::Start() { Invoke(&AutoHidenObject::DisableGameOject, kAutoHideSeconds); }

void AutoHidenObject::DisableGameOject() { gameObject()->SetActive(false); }

// A screen-overlay canvas has no plane distance to set: the message draws over everything.
void CanvasMessage::OnEnable() { Invoke(&CanvasMessage::DisableObject, timeDisable); }

void CanvasMessage::ShowText(const std::string& text) {
    if (txtText) txtText->text = text;
}

void CanvasMessage::DisableObject() { gameObject()->SetActive(false); }

void OnPointerClickCloseDialog::OnPointerClick(const engine::PointerEventData& /*event*/) {
    if (dialog) dialog->SetActive(false);
}

void SwitchPanels::Awake() {
    // The listener only hears changes, so until the toggle first changes both panels keep the
    // state they had in the scene.
    if (auto* toggle = GetComponent<engine::Toggle>()) toggle->onValueChanged.AddListener(this, &SwitchPanels::OnToggleClick);
}

void SwitchPanels::OnToggleClick(bool isActive) {
    if (Menu) Menu->SetActive(isActive);
    if (Panel) Panel->SetActive(!isActive);
}
