#pragma once
// Bullet shapes for collider geometry (the shape's centre offset is left to the caller's transform).
#include <memory>

class btCollisionShape;

namespace engine {

struct ColliderShape;

struct BulletShapeDeleter {
    void operator()(btCollisionShape* shape) const;
};
using BulletShapePtr = std::unique_ptr<btCollisionShape, BulletShapeDeleter>;

BulletShapePtr MakeBulletShape(const ColliderShape& shape);

}  // namespace engine
