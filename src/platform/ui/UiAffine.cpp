/*
 * Reduces a Transform to a 2D affine map and inverts it, taking points between local and UI world
 * space.
 */
#include "platform/ui/UiAffine.h"

#include "platform/scene/Transform.h"

#include <cmath>

namespace engine {

UiAffine UiAffine::Of(const Transform& transform) {
    // Three mapped points fix the whole map.
    const Vector3 o = transform.TransformPoint({0, 0, 0});
    const Vector3 x = transform.TransformPoint({1, 0, 0});
    const Vector3 y = transform.TransformPoint({0, 1, 0});
    return {{o.x, o.y}, {x.x - o.x, x.y - o.y}, {y.x - o.x, y.y - o.y}};
}

std::optional<Vector2> UiAffine::Unmap(Vector2 world) const {
    constexpr float kCollapsed = 1e-9f;
    const float det = determinant();
    if (std::fabs(det) < kCollapsed) return std::nullopt;
    const Vector2 d = world - origin;
    // Cramer's rule: axes (2, 0) and (0, 4) give det 8, so d = (2, 4) unmaps to (1, 1).
    return Vector2{(d.x * yAxis.y - d.y * yAxis.x) / det, (xAxis.x * d.y - xAxis.y * d.x) / det};
}

}  // namespace engine
