/*
 * A box collider that keeps its unscaled full edge lengths and applies the object's scale only
 * when a shape is requested.
 */
#pragma once
#include "platform/physics/Collider.h"

namespace engine {

class BoxCollider final : public Cloneable<BoxCollider, Collider> {
public:
    Vector3 size() const { return size_; }
    void SetSize(const Vector3& size);

    ColliderShape ShapeFor(const Vector3& lossyScale) const override {
        return ColliderShape::Box(center(), size_, lossyScale);
    }

private:
    Vector3 size_ = Vector3::one();
};

}  // namespace engine
