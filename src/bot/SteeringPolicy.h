#pragma once
// How the autoplay bot picks a heading: pure functions of positions, so every choice can be
// checked without a scene. Headings live on the ground plane (y = 0) in world axes, which are
// also the joystick's axes (horizontal = world x, vertical = world z).
#include "platform/math/Vector.h"

class NavGrid;

#include <optional>
#include <span>

// Index of the target nearest to `from` on the ground plane, or nothing for an empty list.
std::optional<size_t> NearestOnGround(const engine::Vector3& from, std::span<const engine::Vector3> targets);

// Unit heading toward `goal`, bent away from the chasers near the player: each chaser inside the
// danger radius pushes with a weight that grows as it comes closer.
engine::Vector3 HeadingTo(const engine::Vector3& player, const engine::Vector3& goal,
                          std::span<const engine::Vector3> chasers);

// The heading turned a quarter turn to the left or to the right: the way around an obstacle.
engine::Vector3 SidewaysOf(const engine::Vector3& heading, bool toLeft);

// `wanted` if it is safe to run along from `from` (NavGrid::IsSafeHeading), else the safe heading
// nearest to it, turning both ways in steps; `wanted` again when no heading is safe.
engine::Vector3 SafeHeadingNear(const NavGrid& grid, const engine::Vector3& from, const engine::Vector3& wanted);

// Stick axes (x horizontal, y vertical) for a heading. Both stay at least kMinimumAxis away from
// 0, because the runner only turns while both axes are off centre; a zero heading gives forward.
engine::Vector2 JoystickAxes(const engine::Vector3& heading);
inline constexpr float kMinimumAxis = 0.05f;
