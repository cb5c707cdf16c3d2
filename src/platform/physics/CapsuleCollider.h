#pragma once
// A capsule along one local axis; `height` is end to end, caps included.
#include "platform/physics/Collider.h"

namespace engine {

class CapsuleCollider final : public Cloneable<CapsuleCollider, Collider> {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    Axis direction() const { return direction_; }
    void SetDirection(Axis direction);

    ColliderShape ShapeFor(const Vector3& lossyScale) const override {
        return ColliderShape::Capsule(center(), radius_, height_, direction_, lossyScale);
    }

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    Axis direction_ = Axis::Y;
};

}  // namespace engine
