#include "platform/physics/bullet/BulletShapes.h"

#include "platform/physics/ColliderShape.h"
#include "platform/physics/bullet/PhysicsUnits.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace engine {

void BulletShapeDeleter::operator()(btCollisionShape* shape) const { delete shape; }

namespace {
// Spheres and capsules are exact: their margin is their radius. A box keeps its outer size and
// rounds its edges by the margin, which is why the margin must stay well inside thin boxes.
btCollisionShape* MakeBox(const ColliderShape& s) {
    const btVector3 half = ToBullet(s.halfExtents);
    auto* box = new btBoxShape(half);
    box->setMargin(std::min(box->getMargin(), half[half.minAxis()] * btScalar(0.1)));
    return box;
}

btCollisionShape* MakeCapsule(const ColliderShape& s) {
    const btScalar radius = s.radius * kLengthScale;
    const btScalar segment = 2 * s.halfSegment * kLengthScale;
    switch (s.axis) {
        case Axis::X:
            return new btCapsuleShapeX(radius, segment);
        case Axis::Y:
            return new btCapsuleShape(radius, segment);
        case Axis::Z:
            return new btCapsuleShapeZ(radius, segment);
    }
    return new btCapsuleShape(radius, segment);
}
}  // namespace

BulletShapePtr MakeBulletShape(const ColliderShape& s) {
    switch (s.kind) {
        case ColliderShape::Kind::Box:
            return BulletShapePtr(MakeBox(s));
        case ColliderShape::Kind::Sphere:
            return BulletShapePtr(new btSphereShape(s.radius * kLengthScale));
        case ColliderShape::Kind::Capsule:
            return BulletShapePtr(MakeCapsule(s));
    }
    return BulletShapePtr(new btSphereShape(s.radius * kLengthScale));
}

}  // namespace engine
