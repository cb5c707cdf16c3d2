#pragma once
#include "platform/math/Vector.h"

#include <vector>

namespace engine {

class Canvas;
class GameObject;

// The object of the topmost raycast target at `uiPoint` (UI world coordinates), or null. Targets
// are hit on their element's rectangle, whatever they draw inside it.
GameObject* RaycastUi(const std::vector<Canvas*>& canvasesBackToFront, Vector2 uiPoint);

}  // namespace engine
