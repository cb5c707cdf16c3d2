/*
 * Passes a click on to the listeners while the control accepts presses.
 */
#include "platform/ui/Button.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData&) {
    if (AcceptsPress()) onClick.Invoke();
}

}  // namespace engine
