/*
 * Derives a hit's body and transform from its collider on each call; a hit without a collider
 * gives null for both.
 */
#include "platform/physics/RaycastHit.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

Transform* RaycastHit::transform() const {
    if (Rigidbody* body = rigidbody()) return body->transform();
    return collider ? collider->transform() : nullptr;
}

}  // namespace engine
