/*
 * Splits each collision object into convex parts posed in world space and tests every part of one
 * against every part of the other. A pair goes first to a closed-form test, which handles spheres,
 * capsules and boxes unless both sides are boxes; other pairs fall through to Bullet's GJK
 * distance query. Overlapping pairs are reported as part indices, and nothing is kept between
 * calls.
 */
#include "platform/physics/bullet/ShapeOverlap.h"

#include "platform/physics/bullet/RoundedDistance.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletDynamicsCommon.h>

#include <optional>

namespace engine {

namespace {
struct Part {
    // Borrowed from the collision object, so a Part must not outlive the visit it is passed to.
    const btConvexShape* shape;
    btTransform pose;
    int index;
};

Point3 ToPoint(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

// A sphere or capsule as its core segment (in world space) and its radius.
struct Segment {
    Point3 from, to;
    double radius;
};

// Returns false and leaves `out` unset for other shapes, so callers must check the result before
// reading it.
bool AsSegment(const Part& part, Segment& out) {
    switch (part.shape->getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE: {
            const Point3 centre = ToPoint(part.pose.getOrigin());
            out = {centre, centre, static_cast<const btSphereShape*>(part.shape)->getRadius()};
            return true;
        }
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto* capsule = static_cast<const btCapsuleShape*>(part.shape);
            // The basis column is the capsule's up axis in world space, and the half height leaves
            // out the round caps. With the Y axis up, no rotation and half height 0.5, the core
            // runs from 0.5 below the origin to 0.5 above it.
            const btVector3 reach = part.pose.getBasis().getColumn(capsule->getUpAxis()) * capsule->getHalfHeight();
            out = {ToPoint(part.pose.getOrigin() - reach), ToPoint(part.pose.getOrigin() + reach), capsule->getRadius()};
            return true;
        }
        default:
            return false;
    }
}

// `segment` against a box part, in the box's own frame.
bool SegmentMeetsBox(const Segment& segment, const Part& box) {
    const auto* shape = static_cast<const btBoxShape*>(box.shape);
    const btTransform inverse = box.pose.inverse();
    auto local = [&](const Point3& p) { return ToPoint(inverse * btVector3(btScalar(p[0]), btScalar(p[1]), btScalar(p[2]))); };
    // The core box excludes the margin, so it is added here. A box of half extent 1 with margin
    // 0.04 has a core of 0.96; a sphere of radius 0.5 then just touches a face with its centre at
    // 0.96 + 0.54 = 1.5.
    const double reach = segment.radius + shape->getMargin();
    return SegmentBoxDistanceSq(local(segment.from), local(segment.to), ToPoint(shape->getHalfExtentsWithoutMargin())) <=
           reach * reach;
}

// The exact answer when neither side or only one side is a box; nothing for two boxes.
std::optional<bool> ClosedFormOverlap(const Part& a, const Part& b) {
    Segment sa, sb;
    const bool segmentA = AsSegment(a, sa), segmentB = AsSegment(b, sb);
    if (segmentA && segmentB) {
        const double reach = sa.radius + sb.radius;
        return SegmentSegmentDistanceSq(sa.from, sa.to, sb.from, sb.to) <= reach * reach;
    }
    if (segmentA && b.shape->getShapeType() == BOX_SHAPE_PROXYTYPE) return SegmentMeetsBox(sa, b);
    if (segmentB && a.shape->getShapeType() == BOX_SHAPE_PROXYTYPE) return SegmentMeetsBox(sb, a);
    return std::nullopt;
}

// GJK alone, on the cores: separated cores overlap when their gap is within the two margins;
// cores that meet overlap outright, and there is no depth to find.
bool ConvexOverlap(const Part& a, const Part& b) {
    if (const std::optional<bool> exact = ClosedFormOverlap(a, b)) return *exact;
    btGjkEpaSolver2::sResults result;
    // Only a starting direction for GJK's search.
    const btVector3 guess = b.pose.getOrigin() - a.pose.getOrigin();
    if (btGjkEpaSolver2::Distance(a.shape, a.pose, b.shape, b.pose, guess, result)) {
        return result.distance <= a.shape->getMargin() + b.shape->getMargin();
    }
    // Distance also returns false when GJK gives up without an answer; that status counts as no
    // overlap.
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
            // Children that are not convex, nested compounds among them, are skipped, but the rest
            // keep their own child index.
            if (child->isConvex()) {
                visit(Part{static_cast<const btConvexShape*>(child), pose * compound->getChildTransform(i), i});
            }
        }
    } else if (shape->isConvex()) {
        visit(Part{static_cast<const btConvexShape*>(shape), pose, -1});
    }
}
}  // namespace

// Existing entries in `out` are kept, and the new pairs come grouped by the part of `a`.
void AppendOverlappingParts(const btCollisionObject& a, const btCollisionObject& b, std::vector<PartPair>& out) {
    ForEachPart(a, [&](const Part& partA) {
        ForEachPart(b, [&](const Part& partB) {
            if (ConvexOverlap(partA, partB)) out.emplace_back(partA.index, partB.index);
        });
    });
}

}  // namespace engine
