#pragma once
// Exact overlap tests for the shapes Bullet rounds by a margin: a sphere is a point grown by its
// radius, a capsule a segment grown by its radius and a box its core box grown by its margin. Two
// such shapes overlap (touching counts) when their cores lie within the sum of the two roundings,
// which is also what Bullet's GJK decides, only here in closed form and in double precision.
#include <array>

namespace engine {

using Point3 = std::array<double, 3>;

// Squared distance between segments [p0, p1] and [q0, q1] (a point is a segment with equal ends).
double SegmentSegmentDistanceSq(const Point3& p0, const Point3& p1, const Point3& q0, const Point3& q1);
// The nearest approach of segment [p0, p1] to the axis-aligned box of half extents `half` centred
// on the origin: the squared distance and the segment's parameter (0 at p0, 1 at p1) where the
// nearest point is; of a stretch of equally near points, the one furthest along, which is where
// Bullet's own capsule-box contact would be.
struct SegmentBoxApproach {
    double distanceSq;
    double t;
};
SegmentBoxApproach SegmentBoxNearest(const Point3& p0, const Point3& p1, const Point3& half);
inline double SegmentBoxDistanceSq(const Point3& p0, const Point3& p1, const Point3& half) {
    return SegmentBoxNearest(p0, p1, half).distanceSq;
}
// The point of the box nearest to `p`.
Point3 NearestInBox(const Point3& p, const Point3& half);

}  // namespace engine
