#pragma once
// The numbers behind NavGrid's rules of how a runner moves, shared by its parts.
namespace NavGridRules {

// Costs are in seconds of running at the default speed of 1.
inline constexpr float kClimbSpeed = 0.8f;
inline constexpr float kTopOutSeconds = 0.5f;
inline constexpr float kJumpSeconds = 0.8f;  // the flight and its landing
// Tops are narrow and a runner falls off them easily: running along one costs this much more.
inline constexpr float kTopRunFactor = 4.0f;
inline constexpr float kSameTop = 0.05f;  // wall tops this close in height are one surface
// On a wall top when the feet are no lower than this under it; else beside or up its face.
inline constexpr float kOnTopTolerance = 0.1f;
// Feet this high are up on something. Choosing the top they stand on, a difference in height
// weighs this many times one in distance.
inline constexpr float kAboveGround = 0.1f;
inline constexpr float kHeightOverDistance = 10.0f;
// A jump's flight is checked at this spacing, and it usually lands this much short of its reach.
inline constexpr float kFlightSample = 0.05f;
inline constexpr float kLandingShortfall = 0.1f;
// How far ahead a heading is checked, and how far across a wall top a climb carries the runner
// before it can steer again.
inline constexpr float kHeadingLookAhead = 0.3f;
inline constexpr float kTopOutCarry = 0.5f;
// Jumps followed one after another when a run is checked (a vault onto a wall and off it).
inline constexpr int kChainedJumps = 2;

}  // namespace NavGridRules
