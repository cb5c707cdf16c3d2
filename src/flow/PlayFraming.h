#pragma once
// The camera's framing during play: the eye follows the runner at a fixed offset on world axes
// and aims a little above its feet. The map checker reads it too, to prove the runner stays in
// sight wherever it goes.
#include "platform/math/Vector.h"

namespace PlayFraming {

inline constexpr float kFollowDistance = -1.7f;  // behind the target (world −z), in every framing
inline constexpr float kFollowHeight = 1.95f;
inline constexpr float kTrackedHeight = 0.15f;
inline constexpr float kFieldOfView = 70.0f;

inline constexpr engine::Vector3 EyeOffset() { return {0.0f, kFollowHeight, kFollowDistance}; }

}  // namespace PlayFraming
