#pragma once
// Region questions answered from Bullet's broadphase alone, with no shape tests.
#include "platform/math/Vector.h"

namespace engine {

class BulletWorld;

// Whether the broadphase bounds of a body, or of a collider moving with one, meet the box.
bool BulletAnyBodyMeets(BulletWorld& world, const Vector3& min, const Vector3& max);

}  // namespace engine
