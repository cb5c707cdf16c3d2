/*
 * Keeps the mark's enabled state equal to the toggle's value by passing every change through
 * ShowMark().
 */
#include "platform/ui/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    // Stored and shown first, so listeners find the new state.
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowMark();
}

void Toggle::Awake() { ShowMark(); }

void Toggle::OnPointerClick(const PointerEventData&) {
    if (AcceptsPress()) SetIsOn(!isOn_);
}

void Toggle::ShowMark() {
    if (graphic) graphic->SetEnabled(isOn_);
}

}  // namespace engine
