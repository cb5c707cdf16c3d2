#pragma once
// Contacts between a capsule and a box in closed form: a runner standing on the ground or pressed
// against a wall is the commonest pair of a step, and Bullet otherwise finds its contact by GJK.
// Bullet's own geometry is kept (the capsule's segment grown by its radius, the box's core grown by
// its margin) and so is the one contact per step that GJK would give, at the nearest points. Cores
// that meet have no nearest points; those rare deep pairs go to Bullet's own algorithm.
class btCollisionAlgorithmCreateFunc;
class btCollisionConfiguration;

namespace engine {

// Creators for the two orders of the pair, falling back to the configuration's convex pair creator.
struct CapsuleBoxContacts {
    explicit CapsuleBoxContacts(btCollisionConfiguration& configuration);
    ~CapsuleBoxContacts();
    CapsuleBoxContacts(const CapsuleBoxContacts&) = delete;
    CapsuleBoxContacts& operator=(const CapsuleBoxContacts&) = delete;

    btCollisionAlgorithmCreateFunc* capsuleFirst;
    btCollisionAlgorithmCreateFunc* boxFirst;
};

}  // namespace engine
