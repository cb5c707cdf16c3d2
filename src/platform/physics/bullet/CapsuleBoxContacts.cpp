/*
 * Replaces the dispatcher's handling of capsule and box pairs with a direct nearest point
 * computation. Registered creators make one algorithm per pair; each test carries the capsule's
 * segment into the box's frame in double precision, finds the nearest points and adds a single
 * contact. If the cores meet, or a time of impact is asked for, a fallback algorithm from the
 * configuration is created on demand and kept. Both write to one manifold, and whether the pair
 * owns it decides who refreshes, reports and releases it.
 */
#include "platform/physics/bullet/CapsuleBoxContacts.h"

#include "platform/physics/bullet/SegmentBoxNearest.h"

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>

namespace engine {

namespace {
// GJK hands cores nearer than this (in Bullet's units) to its penetration solver.
constexpr double kCoresMeet = 0.001;

// A pose in double precision, to take points into its frame.
struct Frame {
    explicit Frame(const btTransform& t) {
        for (int i = 0; i < 3; ++i) {
            origin[i] = t.getOrigin()[i];
            for (int j = 0; j < 3; ++j) basis[i][j] = t.getBasis()[i][j];
        }
    }
    // Multiplies by the transposed basis, which is the inverse for a pure rotation. The origin is
    // subtracted first, so that coordinates far from the world's origin cancel before they are
    // rotated. With the box turned 90 degrees about z, an offset of (0, 3, 0) becomes (3, 0, 0).
    Point3 ToLocal(const Point3& world) const {
        const Point3 offset{world[0] - origin[0], world[1] - origin[1], world[2] - origin[2]};
        Point3 local{};
        for (int j = 0; j < 3; ++j) local[j] = basis[0][j] * offset[0] + basis[1][j] * offset[1] + basis[2][j] * offset[2];
        return local;
    }
    // Rotates without adding the origin, as normals need; ToWorld adds it for points.
    btVector3 ToWorldDirection(const Point3& local) const {
        btVector3 world;
        for (int i = 0; i < 3; ++i) {
            world[i] = btScalar(basis[i][0] * local[0] + basis[i][1] * local[1] + basis[i][2] * local[2]);
        }
        return world;
    }
    btVector3 ToWorld(const Point3& local) const {
        btVector3 world = ToWorldDirection(local);
        for (int i = 0; i < 3; ++i) world[i] += btScalar(origin[i]);
        return world;
    }

    double basis[3][3];
    Point3 origin;
};

// The two ends of a capsule's segment in `box`'s frame.
void SegmentIn(const Frame& box, const btCapsuleShape& capsule, const btTransform& pose, Point3& from, Point3& to) {
    const btVector3 axis = pose.getBasis().getColumn(capsule.getUpAxis());
    // Leaves out the radius, so the ends are the centres of the caps. As a double it also lifts
    // the sums below to double precision.
    const double halfHeight = capsule.getHalfHeight();
    for (int i = 0; i < 3; ++i) {
        from[i] = pose.getOrigin()[i] - axis[i] * halfHeight;
        to[i] = pose.getOrigin()[i] + axis[i] * halfHeight;
    }
    // Until here both ends were in world space.
    from = box.ToLocal(from);
    to = box.ToLocal(to);
}

// Keeps Bullet's manifold handling: a manifold of its own unless the caller (a compound's
// algorithm) shares one, created at the pair's first test and refreshed after each.
class CapsuleBoxAlgorithm final : public btActivatingCollisionAlgorithm {
public:
    CapsuleBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* body0,
                        const btCollisionObjectWrapper* body1, bool boxFirst, btCollisionAlgorithmCreateFunc& deep)
        : btActivatingCollisionAlgorithm(info, body0, body1),
          manifold_(info.m_manifold),
          ownsManifold_(!info.m_manifold),
          boxFirst_(boxFirst),
          deep_(deep) {
        // A shared manifold is used as given; making a second one would split the pair's contacts.
        if (ownsManifold_) manifold_ = m_dispatcher->getNewManifold(body0->getCollisionObject(), body1->getCollisionObject());
    }

    ~CapsuleBoxAlgorithm() override {
        // The fallback exists only if it was needed. It goes before the manifold it points to, and
        // its destructor is called by hand because the dispatcher only takes back the memory.
        if (deepAlgorithm_) {
            deepAlgorithm_->~btCollisionAlgorithm();
            m_dispatcher->freeCollisionAlgorithm(deepAlgorithm_);
        }
        if (ownsManifold_) m_dispatcher->releaseManifold(manifold_);
    }

    void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                          const btDispatcherInfo& info, btManifoldResult* result) override {
        // Set first, since the closed form and the fallback both add points through the result.
        result->setPersistentManifold(manifold_);
        if (!AddNearestContact(body0, body1, result)) Deep(body0, body1).processCollision(body0, body1, info, result);
        // A shared manifold is left to its owner, which may still be adding points from other
        // children.
        if (ownsManifold_) result->refreshContactPoints();
    }

    btScalar calculateTimeOfImpact(btCollisionObject* body0, btCollisionObject* body1, const btDispatcherInfo& info,
                                   btManifoldResult* result) override {
        // The wrappers only serve to create the fallback if there is none yet, so it can come into
        // being here without the cores ever having met. The -1 values say that neither shape is a
        // child part.
        const btCollisionObjectWrapper wrap0(nullptr, body0->getCollisionShape(), body0, body0->getWorldTransform(), -1, -1);
        const btCollisionObjectWrapper wrap1(nullptr, body1->getCollisionShape(), body1, body1->getWorldTransform(), -1, -1);
        return Deep(&wrap0, &wrap1).calculateTimeOfImpact(body0, body1, info, result);
    }

    void getAllContactManifolds(btManifoldArray& manifolds) override {
        // A shared manifold is reported by its owner; listing it here too would make it appear
        // twice.
        if (ownsManifold_) manifolds.push_back(manifold_);
    }

private:
    // Adds the contact at the cores' nearest points (the manifold drops it when it lies beyond the
    // breaking threshold); false when the cores meet.
    bool AddNearestContact(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                           btManifoldResult* result) const {
        const btCollisionObjectWrapper* boxSide = boxFirst_ ? body0 : body1;
        const btCollisionObjectWrapper* capsuleSide = boxFirst_ ? body1 : body0;
        const auto& box = *static_cast<const btBoxShape*>(boxSide->getCollisionShape());
        const auto& capsule = *static_cast<const btCapsuleShape*>(capsuleSide->getCollisionShape());
        const Frame boxFrame(boxSide->getWorldTransform());

        Point3 from, to;
        SegmentIn(boxFrame, capsule, capsuleSide->getWorldTransform(), from, to);
        // The margin is left out here and added back along the normal below, which rounds the
        // grown box's edges and corners.
        const btVector3& half = box.getHalfExtentsWithoutMargin();
        const SegmentBoxPoints nearest = NearestSegmentBoxPoints(from, to, {half.x(), half.y(), half.z()});
        const double gap = std::sqrt(nearest.distanceSq);
        // Also guards the divisions by the gap that follow.
        if (gap < kCoresMeet) return false;

        const Point3 outward{(nearest.onSegment[0] - nearest.onBox[0]) / gap,
                             (nearest.onSegment[1] - nearest.onBox[1]) / gap,
                             (nearest.onSegment[2] - nearest.onBox[2]) / gap};
        const btVector3 normal = boxFrame.ToWorldDirection(outward);  // from the box to the capsule
        const btScalar margin = box.getMargin();
        // Negative when the grown shapes overlap: a gap of 30 with radius 25 and margin 4 gives a
        // separation of 1, a gap of 28 gives -1.
        const btScalar depth = btScalar(gap) - capsule.getRadius() - margin;
        const btVector3 onBoxSurface = boxFrame.ToWorld(nearest.onBox) + normal * margin;
        // The normal and point are given on the second body.
        if (boxFirst_) {
            // The second body is the capsule here, so the normal is turned to point at the box and
            // the point is moved by the depth onto the capsule's surface.
            result->addContactPoint(-normal, onBoxSurface + normal * depth, depth);
        } else {
            result->addContactPoint(normal, onBoxSurface, depth);
        }
        return true;
    }

    // Creates the fallback on first use and returns the same one afterwards. Handing it manifold_
    // makes it write into this pair's manifold without owning it.
    btCollisionAlgorithm& Deep(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1) {
        if (!deepAlgorithm_) {
            btCollisionAlgorithmConstructionInfo info;
            info.m_dispatcher1 = m_dispatcher;
            info.m_manifold = manifold_;
            deepAlgorithm_ = deep_.CreateCollisionAlgorithm(info, body0, body1);
        }
        return *deepAlgorithm_;
    }

    btPersistentManifold* manifold_;
    // Fixed at construction; the manifold is created, refreshed, reported and released here only
    // when this is true.
    bool ownsManifold_;
    bool boxFirst_;
    // Belongs to the configuration, which must outlive this algorithm.
    btCollisionAlgorithmCreateFunc& deep_;
    btCollisionAlgorithm* deepAlgorithm_ = nullptr;  // made the first time the cores meet
};
}  // namespace

struct CapsuleBoxContacts::Creator final : btCollisionAlgorithmCreateFunc {
    Creator(bool boxComesFirst, btCollisionAlgorithmCreateFunc& deepPairs) : boxFirst(boxComesFirst), deep(deepPairs) {}

    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* body0,
                                                   const btCollisionObjectWrapper* body1) override {
        // Placed in dispatcher memory, so the object is ended by a destructor call and
        // freeCollisionAlgorithm, never by delete.
        void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(CapsuleBoxAlgorithm));
        return new (memory) CapsuleBoxAlgorithm(info, body0, body1, boxFirst, deep);
    }

    bool boxFirst;
    btCollisionAlgorithmCreateFunc& deep;
};

// The fallbacks are taken from the configuration, not the dispatcher. Registration changes only
// the dispatcher's table, so a fallback cannot lead back to these creators. The dispatcher keeps
// plain pointers to them.
CapsuleBoxContacts::CapsuleBoxContacts(btCollisionConfiguration& configuration, btCollisionDispatcher& dispatcher)
    : capsuleFirst_(std::make_unique<Creator>(
          false, *configuration.getCollisionAlgorithmCreateFunc(CAPSULE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE))),
      boxFirst_(std::make_unique<Creator>(
          true, *configuration.getCollisionAlgorithmCreateFunc(BOX_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE))) {
    dispatcher.registerCollisionCreateFunc(CAPSULE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, capsuleFirst_.get());
    dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE, boxFirst_.get());
}

// Defined here, where Creator is complete, because unique_ptr must be able to delete it.
CapsuleBoxContacts::~CapsuleBoxContacts() = default;

}  // namespace engine
