/*
 * Builds capsule against box contacts from the nearest points of the two cores: the capsule's
 * segment and the box without its margin. A creator, one for each order of the pair, places an
 * algorithm in dispatcher memory; the algorithm then works in the box's frame, where the box is
 * axis aligned, and turns the result back to world space. Radius and margin enter only when the
 * depth is computed. When the cores are too close to give a direction, the configuration's own
 * algorithm handles the pair and writes into the same manifold.
 */
#include "platform/physics/bullet/CapsuleBoxContact.h"

#include "platform/physics/bullet/RoundedDistance.h"

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>

namespace engine {

namespace {
Point3 ToPoint(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btVector3 ToVector(const Point3& p) { return btVector3(btScalar(p[0]), btScalar(p[1]), btScalar(p[2])); }

// Below this gap between the cores (in Bullet's units) the nearest points give no usable normal.
constexpr double kMinCoreGap = 1e-4;

// One instance serves one pair and keeps its manifold from step to step. The fallback algorithm is
// made together with it, so processCollision can switch between the two paths without allocating.
class CapsuleBoxAlgorithm final : public btActivatingCollisionAlgorithm {
public:
    CapsuleBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* body0,
                        const btCollisionObjectWrapper* body1, bool boxFirst, btCollisionAlgorithmCreateFunc& deep)
        : btActivatingCollisionAlgorithm(info, body0, body1), boxFirst_(boxFirst) {
        manifold_ = m_dispatcher->getNewManifold(body0->getCollisionObject(), body1->getCollisionObject());
        // The creator takes its construction info by non-const reference, so a copy is changed
        // here. With a manifold already set, the fallback uses that one and does not take
        // ownership of it.
        btCollisionAlgorithmConstructionInfo shared = info;
        shared.m_manifold = manifold_;
        deep_ = deep.CreateCollisionAlgorithm(shared, body0, body1);
    }

    ~CapsuleBoxAlgorithm() override {
        // The memory belongs to the dispatcher, so the destructor is run by hand before the block
        // is returned. The manifold goes last because the fallback still points to it.
        deep_->~btCollisionAlgorithm();
        m_dispatcher->freeCollisionAlgorithm(deep_);
        m_dispatcher->releaseManifold(manifold_);
    }

    void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                          const btDispatcherInfo& info, btManifoldResult* result) override {
        // The wrappers arrive in the pair's order, and boxFirst_ tells which is which; the static
        // casts below rely on it.
        const btCollisionObjectWrapper* capsuleSide = boxFirst_ ? body1 : body0;
        const btCollisionObjectWrapper* boxSide = boxFirst_ ? body0 : body1;
        const auto* capsule = static_cast<const btCapsuleShape*>(capsuleSide->getCollisionShape());
        const auto* box = static_cast<const btBoxShape*>(boxSide->getCollisionShape());
        const btTransform& boxPose = boxSide->getWorldTransform();
        const btTransform& capsulePose = capsuleSide->getWorldTransform();

        // The capsule's segment in the box's frame, and the nearest points of the two cores.
        const btTransform toBox = boxPose.inverse();
        // The half height leaves out the radius, so the segment ends at the centres of the round
        // caps.
        const btVector3 reach = capsulePose.getBasis().getColumn(capsule->getUpAxis()) * capsule->getHalfHeight();
        const Point3 from = ToPoint(toBox * (capsulePose.getOrigin() - reach));
        const Point3 to = ToPoint(toBox * (capsulePose.getOrigin() + reach));
        const Point3 half = ToPoint(box->getHalfExtentsWithoutMargin());
        const SegmentBoxApproach nearest = SegmentBoxNearest(from, to, half);
        const double gap = std::sqrt(nearest.distanceSq);

        // Must come before either path, since both add their points through the result into this
        // manifold.
        result->setPersistentManifold(manifold_);
        if (gap < kMinCoreGap) {
            deep_->processCollision(body0, body1, info, result);
        } else {
            const Point3 onSegment{from[0] + (to[0] - from[0]) * nearest.t, from[1] + (to[1] - from[1]) * nearest.t,
                                   from[2] + (to[2] - from[2]) * nearest.t};
            const Point3 onBox = NearestInBox(onSegment, half);
            // Dividing by the gap makes the vector unit length, which is why tiny gaps were sent
            // away above. Only the basis is applied, because a direction must not be moved by the
            // box's position.
            const btVector3 normal = boxPose.getBasis() * (ToVector(onSegment) - ToVector(onBox)) / btScalar(gap);
            const btScalar boxMargin = box->getMargin();
            // Negative when the grown shapes overlap: a gap of 27 with radius 25 and margin 4
            // gives -2.
            const btScalar depth = btScalar(gap) - capsule->getRadius() - boxMargin;
            if (depth < manifold_->getContactBreakingThreshold()) {
                const btVector3 boxSurface = boxPose * ToVector(onBox) + normal * boxMargin;
                // The point and normal are given on the second body's side.
                if (boxFirst_) {
                    // Moving from the box's surface by the depth lands on the capsule's surface.
                    // With the numbers above, the box's surface is 4 from its core and the
                    // capsule's is 4 - 2 = 2 from it, which is also 27 - 25.
                    result->addContactPoint(-normal, boxSurface + normal * depth, depth);
                } else {
                    result->addContactPoint(normal, boxSurface, depth);
                }
            }
        }
        // Runs after both paths, also when no point was added, so that old points which have
        // drifted apart leave the manifold.
        result->refreshContactPoints();
    }

    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        // A fraction of 1 means no impact before the end of the step.
        return btScalar(1);
    }

    void getAllContactManifolds(btManifoldArray& manifolds) override { manifolds.push_back(manifold_); }

private:
    btPersistentManifold* manifold_ = nullptr;
    btCollisionAlgorithm* deep_ = nullptr;
    bool boxFirst_;
};

struct CreateFunc final : btCollisionAlgorithmCreateFunc {
    CreateFunc(bool boxComesFirst, btCollisionAlgorithmCreateFunc& deepPairs)
        : boxFirst(boxComesFirst), deep(deepPairs) {}

    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* body0,
                                                   const btCollisionObjectWrapper* body1) override {
        void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(CapsuleBoxAlgorithm));
        return new (memory) CapsuleBoxAlgorithm(info, body0, body1, boxFirst, deep);
    }

    bool boxFirst;
    // Held by reference: the configuration that owns this creator must outlive this object.
    btCollisionAlgorithmCreateFunc& deep;
};
}  // namespace

// The fallback creators are looked up separately for each order, so the bodies can be passed on
// without swapping them.
CapsuleBoxContacts::CapsuleBoxContacts(btCollisionConfiguration& configuration) {
    btCollisionAlgorithmCreateFunc& capsuleBox =
        *configuration.getCollisionAlgorithmCreateFunc(CAPSULE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE);
    btCollisionAlgorithmCreateFunc& boxCapsule =
        *configuration.getCollisionAlgorithmCreateFunc(BOX_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE);
    capsuleFirst = new CreateFunc(false, capsuleBox);
    boxFirst = new CreateFunc(true, boxCapsule);
}

CapsuleBoxContacts::~CapsuleBoxContacts() {
    delete capsuleFirst;
    delete boxFirst;
}

}  // namespace engine
