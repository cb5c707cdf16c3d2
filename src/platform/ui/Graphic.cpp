/*
 * Asks for the object's RectTransform as soon as a graphic wakes.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/RectTransform.h"

namespace engine {

void Graphic::Awake() { RectTransform::Of(gameObject()); }

}  // namespace engine
