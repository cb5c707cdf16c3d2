#pragma once
// Which still shadow casters the shadow map's kept depth was drawn from: the plan's key, and the
// meshes themselves, watched so that a new mesh at a freed one's address cannot pass for it.
#include "platform/render/FramePlan.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class StillCasters {
public:
    // True when the plan's still casters are the ones last kept, so their depth need not be redrawn.
    bool Same(const FramePlan& plan) const;
    void Keep(const FramePlan& plan);

private:
    bool kept_ = false;
    std::uint64_t key_ = 0;
    std::vector<std::weak_ptr<Mesh>> meshes_;
};

}  // namespace engine
