#pragma once
// An axis-aligned rectangle in a UI element's local space (reference units, y up).
#include "platform/math/Vector.h"

namespace engine {

struct UiRect {
    Vector2 min;  // bottom-left
    Vector2 max;  // top-right

    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    Vector2 center() const { return (min + max) * 0.5f; }
    bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

}  // namespace engine
