#pragma once
// The animator controllers of the pickup holders. The runner that takes a pickup sets the bool
// "hiden" (the holder shrinks away); a jump pad also takes the trigger "jump" (it springs first).
// Both animate the bone "Look" under the pickup proper. Each call returns the same controller.
#include "platform/animation/AnimatorController.h"

#include <string_view>

namespace PickupAnimator {

inline constexpr std::string_view kHiden = "hiden";
inline constexpr std::string_view kJump = "jump";
inline constexpr std::string_view kBone = "Look";

engine::ControllerPtr Pickup();   // hovers and spins until hidden
engine::ControllerPtr JumpPad();  // rests, springs on "jump", then hides

}  // namespace PickupAnimator
