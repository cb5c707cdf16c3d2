/*
 * Reads a transform's world pose and tells whether all its components are finite, which the sync
 * checks before teleporting a body.
 */
#include "platform/physics/Pose.h"

#include "platform/scene/Transform.h"

#include <cmath>

namespace engine {

bool IsFinite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool Pose::IsFinite() const {
    // The qualifier is needed: plain IsFinite here would name the member, which takes no argument.
    return engine::IsFinite(position) && std::isfinite(rotation.x) && std::isfinite(rotation.y) &&
           std::isfinite(rotation.z) && std::isfinite(rotation.w);
}

Pose Pose::Of(const Transform& transform) { return {transform.position(), transform.rotation()}; }

}  // namespace engine
