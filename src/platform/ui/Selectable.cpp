/*
 * Tells a widget at click time whether it may react.
 */
#include "platform/ui/Selectable.h"

#include "platform/scene/Transform.h"

namespace engine {

bool Selectable::AcceptsPress() const {
    return interactable && isActiveAndEnabled() && transform()->lossyScale().x > 0.0f;
}

}  // namespace engine
