// The geometry setters of the concrete colliders.
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"

namespace engine {

void BoxCollider::SetSize(const Vector3& size) {
    // Each axis is checked against its own old value, so setting (2, NaN, -3) on a unit box stores
    // (2, 1, 3).
    size_ = {CheckedLength(size.x, size_.x, "size.x"), CheckedLength(size.y, size_.y, "size.y"),
             CheckedLength(size.z, size_.z, "size.z")};
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    radius_ = CheckedLength(radius, radius_, "radius");
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = CheckedLength(radius, radius_, "radius");
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    // Height is not compared with the radius here; ColliderShape::Capsule resolves a height below
    // the diameter, so the two setters can be called in either order.
    height_ = CheckedLength(height, height_, "height");
    ShapeChanged();
}

void CapsuleCollider::SetDirection(Axis direction) {
    direction_ = direction;
    ShapeChanged();
}

}  // namespace engine
