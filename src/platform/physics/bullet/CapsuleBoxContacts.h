#pragma once
// Contacts between a capsule and a box in closed form. A runner on the ground or against a wall
// is nearly every contact pair of a step, and Bullet's general convex algorithm finds each one by
// GJK. This algorithm gives the contact GJK gives, from the same geometry (the capsule's segment
// grown by its radius, the box's core grown by its margin): one point per step at the nearest
// points, on the same witness where a stretch of the capsule is equally near, into the same
// persistent manifold under the same breaking threshold. Cores that meet, where GJK hands over to
// its penetration solver, still go to Bullet's own algorithm.
#include <memory>

class btCollisionConfiguration;
class btCollisionDispatcher;

namespace engine {

class CapsuleBoxContacts {
public:
    // Registers the algorithm with `dispatcher` for both orders of the pair, with the convex
    // algorithm of `configuration` behind it. Must outlive the dispatcher's pairs.
    CapsuleBoxContacts(btCollisionConfiguration& configuration, btCollisionDispatcher& dispatcher);
    ~CapsuleBoxContacts();
    CapsuleBoxContacts(const CapsuleBoxContacts&) = delete;
    CapsuleBoxContacts& operator=(const CapsuleBoxContacts&) = delete;

private:
    struct Creator;
    std::unique_ptr<Creator> capsuleFirst_;
    std::unique_ptr<Creator> boxFirst_;
};

}  // namespace engine
