#include "platform/physics/bullet/ShapeOverlap.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletDynamicsCommon.h>

namespace engine {

namespace {
struct Part {
    const btConvexShape* shape;
    btTransform pose;
    int index;
};

// GJK alone, on the cores: separated cores overlap when their gap is within the two margins;
// cores that meet overlap outright, and there is no depth to find.
bool ConvexOverlap(const Part& a, const Part& b) {
    btGjkEpaSolver2::sResults result;
    const btVector3 guess = b.pose.getOrigin() - a.pose.getOrigin();
    if (btGjkEpaSolver2::Distance(a.shape, a.pose, b.shape, b.pose, guess, result)) {
        return result.distance <= a.shape->getMargin() + b.shape->getMargin();
    }
    return result.status == btGjkEpaSolver2::sResults::Penetrating;
}

template <typename Visit>
void ForEachPart(const btCollisionObject& object, Visit&& visit) {
    const btCollisionShape* shape = object.getCollisionShape();
    const btTransform& pose = object.getWorldTransform();
    if (shape->isCompound()) {
        const auto* compound = static_cast<const btCompoundShape*>(shape);
        for (int i = 0; i < compound->getNumChildShapes(); ++i) {
            const btCollisionShape* child = compound->getChildShape(i);
            if (child->isConvex()) {
                visit(Part{static_cast<const btConvexShape*>(child), pose * compound->getChildTransform(i), i});
            }
        }
    } else if (shape->isConvex()) {
        visit(Part{static_cast<const btConvexShape*>(shape), pose, -1});
    }
}
}  // namespace

void AppendOverlappingParts(const btCollisionObject& a, const btCollisionObject& b, std::vector<PartPair>& out) {
    ForEachPart(a, [&](const Part& partA) {
        ForEachPart(b, [&](const Part& partB) {
            if (ConvexOverlap(partA, partB)) out.emplace_back(partA.index, partB.index);
        });
    });
}

}  // namespace engine
