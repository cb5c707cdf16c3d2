/*
 * Describes a sphere by centre and unscaled radius; the lossy scale is handed over separately each
 * time a shape is built.
 */
#pragma once
#include "platform/physics/Collider.h"

namespace engine {

class SphereCollider final : public Cloneable<SphereCollider, Collider> {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

    ColliderShape ShapeFor(const Vector3& lossyScale) const override {
        return ColliderShape::Sphere(center(), radius_, lossyScale);
    }

private:
    float radius_ = 0.5f;
};

}  // namespace engine
