#pragma once
// An axis-aligned box, grown point by point; empty until the first point.
#include "platform/math/Vector.h"
#include "platform/render/Matrix4x4.h"

#include <algorithm>
#include <limits>

namespace engine {

struct Box {
    Vector3 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector3 max{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};

    bool empty() const { return min.x > max.x; }
    Vector3 center() const { return (min + max) * 0.5f; }
    void Add(const Vector3& p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
    }
    // Grows to hold this box's corners carried by `model` into `target`.
    void AddTransformed(const Matrix4x4& model, Box& target) const {
        if (empty()) return;
        ForEachCorner([&](const Vector3& c) { target.Add(model.MultiplyPoint3x4(c)); });
    }
    template <typename Visit>
    void ForEachCorner(Visit visit) const {
        for (int i = 0; i < 8; ++i) visit({i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z});
    }
};

}  // namespace engine
