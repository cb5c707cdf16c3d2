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
// Squared distance between segment [p0, p1] and the axis-aligned box of half extents `half`
// centred on the origin.
double SegmentBoxDistanceSq(const Point3& p0, const Point3& p1, const Point3& half);

// The point p0 + d·t of a segment.
Point3 PointOnSegment(const Point3& p0, const Point3& d, double t);

// The parameters of the segment p0 + d·t, t in [0, 1], where it crosses a face plane of the box of
// half extents `half` centred on the origin, in order, with 0 first and 1 last: between two
// neighbours each axis stays inside its slab or outside one face.
struct FacePlaneCuts {
    std::array<double, 8> t{};
    int count = 0;
};
FacePlaneCuts SegmentFacePlaneCuts(const Point3& p0, const Point3& d, const Point3& half);

}  // namespace engine
