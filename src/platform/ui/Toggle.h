#pragma once
// An on/off control: a click flips it; its mark graphic shows while it is on.
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace engine {

class Toggle final : public Cloneable<Toggle, Selectable> {
public:
    Ref<Graphic> graphic;  // the check mark; optional
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Calls the listeners when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void Awake() override;
    void OnPointerClick(const PointerEventData& event) override;

private:
    void ShowMark();

    bool isOn_ = true;
};

}  // namespace engine
