#pragma once
// An axis-aligned box in world space.
#include "platform/math/Vector.h"

namespace engine {

struct Bounds {
    Vector3 center;
    Vector3 extents;  // half the size

    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    Vector3 size() const { return extents * 2.0f; }
};

}  // namespace engine
