#pragma once
// A world position and rotation, as the physics world tracks them.
#include "platform/math/Quaternion.h"

namespace engine {

class Transform;

struct Pose {
    Vector3 position;
    Quaternion rotation;

    bool operator==(const Pose&) const = default;
    Pose operator*(const Pose& local) const {
        return {position + rotation * local.position, rotation * local.rotation};
    }
    Pose Inverse() const {
        const Quaternion inverse = Quaternion::Inverse(rotation);
        return {inverse * -position, inverse};
    }
    bool IsFinite() const;

    static Pose Of(const Transform& transform);
};

bool IsFinite(const Vector3& v);

}  // namespace engine
