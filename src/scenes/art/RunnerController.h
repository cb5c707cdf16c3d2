#pragma once
// The runner's animator controller, shared by the player, the enemies, their ghost copies and the
// shop preview. The code plays most states by name; the controller adds what the clips and
// parameters must do by themselves:
//
// - "hello" in Idle plays the wave, which returns to Idle.
// - "jump" 1 → Jump, 2 → Vault, 4 → JumpFlip, 3 or 5 → JumpDown, from any state; each jump sends
//   ResetJump first thing, so a jump plays once. Jumps hold their landing pose until the code
//   plays Run or Land_roll.
// - "slide" → Slide and "wallclimend" → WallClimbingEnd from any state (never restarting).
// - Slide, Land_roll and WallClimbingEnd go back to Run when they end.
#include "platform/animation/AnimatorController.h"


namespace Art {

// Built once; every call returns the same controller.
engine::ControllerPtr RunnerController();

}  // namespace Art
