#pragma once
#include "platform/math/Vector.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0;

    // The body the hit collider moves with, if any.
    Rigidbody* rigidbody() const;
    // The body's transform when there is a body, else the collider's.
    Transform* transform() const;
};

}  // namespace engine
