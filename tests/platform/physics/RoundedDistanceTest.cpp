/*
 * Compares the segment-to-box and segment-to-segment distance functions with hand-computed values.
 * Each row is evaluated twice with its arguments turned round, since the distance must not depend
 * on their order. A point is passed as a segment with equal ends, so zero length has to work too.
 */
#include "platform/physics/bullet/RoundedDistance.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

// Distances the closed forms must get exactly, including the cases where the nearest point is
// not an end: a segment passing a box edge, lying along a face, or crossing the box.
TEST(RoundedDistance, SegmentToBoxMatchesTheGeometry) {
    const Point3 half{1, 2, 3};
    struct Case {
        const char* what;
        Point3 from, to;
        double distance;
    };
    // The diagonal row runs along x + z = 7, while the box edge at x = 1, z = 3 has the sum 4. The
    // gap is 3 / sqrt(2) = 1.5 * sqrt(2), reached inside the segment at (2.5, 0, 4.5).
    const Case cases[] = {
        {"a point over a face", {0, 5, 0}, {0, 5, 0}, 3},
        {"a point off a corner", {2, 3, 3}, {2, 3, 3}, std::sqrt(2.0)},
        {"ends off both sides, passing over the face", {-5, 4, 0}, {5, 4, 0}, 2},
        {"along a face, parallel to it", {1.5, -1, -1}, {1.5, 1, 1}, 0.5},
        {"past an edge, nearest in the middle", {2, 3, -10}, {2, 3, 10}, std::sqrt(2.0)},
        {"diagonal past an edge", {3, 0, 4}, {1, 0, 6}, std::sqrt(2.0) * 1.5},
        {"crossing the box", {-5, 0, 0}, {5, 0, 0}, 0},
        {"inside", {0.1, 0.2, 0.3}, {0.2, 0.1, 0}, 0},
        {"touching a face", {1, 0, 0}, {4, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The function returns a square, so for the zero rows the root magnifies error: 1e-20
        // would become 1e-10 and fail.
        EXPECT_NEAR(std::sqrt(SegmentBoxDistanceSq(c.from, c.to, half)), c.distance, 1e-12);
        EXPECT_NEAR(std::sqrt(SegmentBoxDistanceSq(c.to, c.from, half)), c.distance, 1e-12);
    }
}

TEST(RoundedDistance, SegmentToSegmentMatchesTheGeometry) {
    struct Case {
        const char* what;
        Point3 p0, p1, q0, q1;
        double distance;
    };
    const Case cases[] = {
        {"two points", {0, 0, 0}, {0, 0, 0}, {3, 4, 0}, {3, 4, 0}, 5},
        {"a point over a segment's middle", {0, 2, 0}, {0, 2, 0}, {-1, 0, 0}, {1, 0, 0}, 2},
        {"a point beyond a segment's end", {4, 0, 0}, {4, 0, 0}, {-1, 0, 0}, {1, 0, 0}, 3},
        {"skew, crossing over each other", {-1, 0, 0}, {1, 0, 0}, {0, -1, 2}, {0, 1, 2}, 2},
        {"parallel and overlapping", {0, 0, 0}, {2, 0, 0}, {1, 1, 0}, {3, 1, 0}, 1},
        {"parallel, end to end", {0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {4, 0, 0}, 2},
        {"skew, nearest at ends", {0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {2, 5, 0}, std::sqrt(2.0)},
        {"crossing", {-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(std::sqrt(SegmentSegmentDistanceSq(c.p0, c.p1, c.q0, c.q1)), c.distance, 1e-12);
        // Swaps the two segments and also reverses the ends of both.
        EXPECT_NEAR(std::sqrt(SegmentSegmentDistanceSq(c.q1, c.q0, c.p1, c.p0)), c.distance, 1e-12);
    }
}
