#pragma once
#include "platform/ui/Joystick.h"

namespace engine {

struct JoystickLook {
    float ringDiameter = 300;   // reference units
    float handleDiameter = 130;
    Color color{1, 1, 1, 0.85f};
};

// A joystick whose area fills `parent` (an invisible raycast target), with a ring and a handle
// drawn from its own white "ring" and "knob" pictures.
Joystick* CreateJoystick(Transform* parent, const JoystickLook& look = {});

}  // namespace engine
