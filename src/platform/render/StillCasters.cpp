/*
 * Keep records a plan's key and weak references to its casters; Same fails once one of those dies.
 */
#include "platform/render/StillCasters.h"

#include <algorithm>

namespace engine {

bool StillCasters::Same(const FramePlan& plan) const {
    return kept_ && key_ == plan.light.stillCastersKey &&
           std::none_of(meshes_.begin(), meshes_.end(), [](const std::weak_ptr<Mesh>& m) { return m.expired(); });
}

void StillCasters::Keep(const FramePlan& plan) {
    kept_ = true;
    key_ = plan.light.stillCastersKey;
    // With no still casters the list stays empty and the key alone decides.
    meshes_.clear();
    for (const DrawBatch& batch : plan.opaque) {
        if (batch.stillCaster()) meshes_.emplace_back(batch.mesh);
    }
}

}  // namespace engine
