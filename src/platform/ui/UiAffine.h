#pragma once
// An element's local-to-UI-world mapping in the screen plane (x and y of its Transform; rotations
// out of the plane flatten, non-uniform scale under a rotated parent shears).
#include "platform/math/Vector.h"

#include <optional>

namespace engine {

class Transform;

struct UiAffine {
    Vector2 origin;  // where local (0, 0) lands
    Vector2 xAxis;   // where local (1, 0) lands, relative to the origin
    Vector2 yAxis;

    static UiAffine Of(const Transform& transform);

    Vector2 Map(Vector2 local) const { return origin + xAxis * local.x + yAxis * local.y; }
    float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    // Nothing when the element is collapsed (a zero scale) and covers no area.
    std::optional<Vector2> Unmap(Vector2 world) const;
};

}  // namespace engine
