#pragma once
// The names the runner's animator controller answers to: its states (each plays the clip of the
// same name, so a clip's name can be played back as a state, as the ghost copies do), its
// parameters and the events its clips send to the model's components. The runner code should
// use these rather than spell the names again.
#include <string_view>

namespace RunnerAnimator {

namespace State {
inline constexpr std::string_view Idle = "Idle";                    // default: breathing
inline constexpr std::string_view ShopIdle = "idle";                // the shop preview's standing pose
inline constexpr std::string_view Hello = "Idle_2";                 // the greeting wave, on "hello"
inline constexpr std::string_view IdleRunMode = "Idle_Runmode";     // ready to flee
inline constexpr std::string_view IdleChaseMode = "Idle_chasemode"; // ready to hunt
inline constexpr std::string_view Run = "Run";
inline constexpr std::string_view WallClimbing = "WallClimbing";
inline constexpr std::string_view WallClimbingEnd = "WallClimbingEnd";  // the top-out, on "wallclimend"
inline constexpr std::string_view Jump = "Jump";          // "jump" 1: a leap (jump down, jump pad)
inline constexpr std::string_view Vault = "Vault";        // "jump" 2: a speed vault
inline constexpr std::string_view JumpDown = "JumpDown";  // "jump" 3 or 5: a drop from a height
inline constexpr std::string_view JumpFlip = "JumpFlip";  // "jump" 4: a front flip down from a height
inline constexpr std::string_view LandRoll = "Land_roll";
inline constexpr std::string_view Slide = "Slide";  // on "slide"
inline constexpr std::string_view Win = "Win";
inline constexpr std::string_view Lose = "Lose";
inline constexpr std::string_view Die = "Die";
}  // namespace State

namespace Parameter {
inline constexpr std::string_view Jump = "jump";              // int: 0 none, 1-2 low, 3-5 high
inline constexpr std::string_view Slide = "slide";            // trigger
inline constexpr std::string_view WallClimb = "wallclimb";    // int, set back to 0 by ResetWallClimb
inline constexpr std::string_view WallClimbEnd = "wallclimend";  // trigger
inline constexpr std::string_view Hello = "hello";            // trigger
// Declared for the game's parameter list; nothing reads or sets them.
inline constexpr std::string_view LongJump = "nhayxa";  // bool
inline constexpr std::string_view Hurdle = "vuotrao";   // bool
inline constexpr std::string_view RunFlag = "run";      // bool
}  // namespace Parameter

namespace Event {
inline constexpr std::string_view ClimbStart = "ClimbStart";
inline constexpr std::string_view ResetWallClimb = "ResetWallClimb";
inline constexpr std::string_view ChangeNewPosition = "ChangeNewPosition";
inline constexpr std::string_view ResetLeoTuong = "ResetLeoTuong";
inline constexpr std::string_view ResetJump = "ResetJump";
inline constexpr std::string_view EndAction = "EndAction";
inline constexpr std::string_view DefaultRun = "DefaultRun";
inline constexpr std::string_view JumpRoll = "JumpRoll";  // no clip sends it; the player calls its roll itself
}  // namespace Event

}  // namespace RunnerAnimator
