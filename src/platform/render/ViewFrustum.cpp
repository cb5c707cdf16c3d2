#include "platform/render/ViewFrustum.h"

namespace engine {

// A clip-space point is inside where -w <= x, y, z <= w: each bound is a row sum of the matrix.
ViewFrustum::ViewFrustum(const Matrix4x4& m) {
    for (int axis = 0; axis < 3; ++axis) {
        for (int side = 0; side < 2; ++side) {
            const float sign = side == 0 ? 1.0f : -1.0f;
            planes_[static_cast<size_t>(axis * 2 + side)] = {m(3, 0) + sign * m(axis, 0), m(3, 1) + sign * m(axis, 1),
                                                             m(3, 2) + sign * m(axis, 2), m(3, 3) + sign * m(axis, 3)};
        }
    }
}

bool ViewFrustum::Overlaps(const Box& box) const { return Overlaps(box, planes_.size()); }

bool ViewFrustum::OverlapsAcross(const Box& box) const { return Overlaps(box, 4); }

bool ViewFrustum::Overlaps(const Box& box, size_t planes) const {
    if (box.empty()) return false;
    for (size_t i = 0; i < planes; ++i) {
        const Vector4& p = planes_[i];
        // The corner furthest along the plane's normal.
        const float x = p.x >= 0 ? box.max.x : box.min.x;
        const float y = p.y >= 0 ? box.max.y : box.min.y;
        const float z = p.z >= 0 ? box.max.z : box.min.z;
        if (p.x * x + p.y * y + p.z * z + p.w < 0) return false;
    }
    return true;
}

}  // namespace engine
