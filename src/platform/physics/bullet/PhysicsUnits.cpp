/*
 * Converts vectors, rotations and poses between the game's types and Bullet's, with the length
 * scale applied in the vector overloads alone. A length of 0.25 becomes 25 inside Bullet and
 * returns as 0.25.
 */
#include "platform/physics/bullet/PhysicsUnits.h"

#include <btBulletDynamicsCommon.h>

namespace engine {

btVector3 ToBullet(const Vector3& v) { return btVector3(v.x, v.y, v.z) * kLengthScale; }

Vector3 FromBullet(const btVector3& v) {
    const btVector3 w = v / kLengthScale;
    return {static_cast<float>(w.x()), static_cast<float>(w.y()), static_cast<float>(w.z())};
}

btVector3 ToBulletDirection(const Vector3& d) { return btVector3(d.x, d.y, d.z); }

Vector3 FromBulletDirection(const btVector3& d) {
    return {static_cast<float>(d.x()), static_cast<float>(d.y()), static_cast<float>(d.z())};
}

btQuaternion ToBullet(const Quaternion& q) { return btQuaternion(q.x, q.y, q.z, q.w); }

Quaternion FromBullet(const btQuaternion& q) {
    return {static_cast<float>(q.x()), static_cast<float>(q.y()), static_cast<float>(q.z()), static_cast<float>(q.w())};
}

// Overloads scale the position but not the rotation.
btTransform ToBullet(const Pose& pose) { return btTransform(ToBullet(pose.rotation), ToBullet(pose.position)); }

// The rotation is rebuilt from a matrix, so its quaternion may return with all signs flipped.
Pose FromBullet(const btTransform& t) { return {FromBullet(t.getOrigin()), FromBullet(t.getRotation())}; }

}  // namespace engine
