#pragma once
// Which clip events a step of the playhead passed.
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorStateMachine.h"

#include <vector>

namespace engine {

// Indices into `events` of those the window passed, in the order the playhead met them. On a
// loop an event recurs once per loop, but each fires at most once per window: a window longer
// than a loop (a long frame at a high speed) does not burst.
std::vector<int> CrossedEvents(const std::vector<AnimationEvent>& events, const PlayWindow& window, bool loop);

}  // namespace engine
