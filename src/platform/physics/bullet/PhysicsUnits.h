#pragma once
// Units inside Bullet. The game's world is small (runners a quarter unit tall, probes of 0.01),
// while Bullet's tolerances are absolute and tuned for objects of about a metre: a 0.04 collision
// margin, a 0.02 contact breaking threshold, broadphase padding of 0.05, sleep thresholds, EPA
// accuracy. Rather than tune each of those per shape, every length handed to Bullet is multiplied
// by kLengthScale, which puts the game's objects in Bullet's comfortable range and shrinks all of
// those tolerances to a few ten-thousandths of a world unit (tests prove the resulting accuracy).
//
// Scaled: positions, sizes, velocities, forces, impulses, gravity. Unscaled: time, mass, angles,
// directions. Declarations only, so that no header pulls in Bullet.
#include "platform/math/Quaternion.h"
#include "platform/physics/Pose.h"

class btQuaternion;
class btTransform;
class btVector3;

namespace engine {

inline constexpr float kLengthScale = 100.0f;

btVector3 ToBullet(const Vector3& lengthVector);
Vector3 FromBullet(const btVector3& lengthVector);
btVector3 ToBulletDirection(const Vector3& direction);
Vector3 FromBulletDirection(const btVector3& direction);
btQuaternion ToBullet(const Quaternion& rotation);
Quaternion FromBullet(const btQuaternion& rotation);
btTransform ToBullet(const Pose& pose);
Pose FromBullet(const btTransform& transform);

}  // namespace engine
