#pragma once
// A control that calls its listeners when clicked.
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace engine {

class Button final : public Cloneable<Button, Selectable> {
public:
    UiEvent<> onClick;

    void OnPointerClick(const PointerEventData& event) override;
};

}  // namespace engine
