#pragma once
// Maps a controller's bone names to Transforms under the animator's object and writes clip
// poses into their local values, so rendering and game code read the same bones.
#include "platform/animation/AnimatorController.h"
#include "platform/scene/Transform.h"

#include <string>
#include <vector>

namespace engine {

class SkeletonBinding {
public:
    bool bound() const { return bound_; }
    void Clear();
    // Finds each name among the descendants of `root`, depth-first, first match wins. Returns
    // the names that were not found; their keys are skipped.
    std::vector<std::string> Bind(const Transform& root, const std::vector<std::string>& names);
    // Writes the state's clip at `normalizedTime` (a loop wraps, a one-shot holds its end).
    void WritePose(const AnimatorState& state, double normalizedTime) const;

private:
    std::vector<Ref<Transform>> bones_;
    bool bound_ = false;
};

}  // namespace engine
