#pragma once
// Base of the widgets a press operates (buttons, toggles).
#include "platform/scene/Component.h"
#include "platform/ui/PointerEvents.h"

namespace engine {

class Selectable : public Component, public IPointerClickHandler {
public:
    bool interactable = true;

protected:
    // A widget reacts when enabled, interactable and not collapsed or mirrored: an element shown at
    // scale x <= 0 (one that has not popped in yet) ignores presses.
    bool AcceptsPress() const;
};

}  // namespace engine
