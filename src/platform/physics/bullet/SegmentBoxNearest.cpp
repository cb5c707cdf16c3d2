#include "platform/physics/bullet/SegmentBoxNearest.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// A segment whose other coordinates change by less than this share of its length runs along an
// axis: GJK cannot tell it from one that runs exactly along it.
constexpr double kAlongAxis = 1e-6;

SegmentBoxPoints PairAt(const Point3& onSegment, const Point3& half) {
    SegmentBoxPoints pair{onSegment, {}, 0.0};
    for (int i = 0; i < 3; ++i) {
        pair.onBox[i] = std::clamp(onSegment[i], -half[i], half[i]);
        const double gap = onSegment[i] - pair.onBox[i];
        pair.distanceSq += gap * gap;
    }
    return pair;
}

// Half the slope of the squared distance to the box along the segment at `t`. The squared
// distance is convex, so its least value is where this turns from negative to positive; between
// the parameters where the segment crosses a face plane the slope is linear in t.
double HalfSlope(const Point3& p0, const Point3& d, const Point3& half, double t) {
    double slope = 0;
    for (int i = 0; i < 3; ++i) {
        const double x = p0[i] + d[i] * t;
        if (x > half[i]) slope += d[i] * (x - half[i]);
        else if (x < -half[i]) slope += d[i] * (x + half[i]);
    }
    return slope;
}

// The axis the segment runs along, or -1.
int AxisAlong(const Point3& d) {
    int k = 0;
    for (int i = 1; i < 3; ++i) {
        if (std::fabs(d[i]) > std::fabs(d[k])) k = i;
    }
    if (d[k] == 0) return -1;
    for (int i = 0; i < 3; ++i) {
        if (i != k && std::fabs(d[i]) > kAlongAxis * std::fabs(d[k])) return -1;
    }
    return k;
}
}  // namespace

SegmentBoxPoints NearestSegmentBoxPoints(const Point3& p0, const Point3& p1, const Point3& half) {
    const Point3 d{p1[0] - p0[0], p1[1] - p0[1], p1[2] - p0[2]};
    if (const int k = AxisAlong(d); k >= 0) {
        const double lo = std::min(p0[k], p1[k]), hi = std::max(p0[k], p1[k]);
        if (lo <= half[k] && hi >= -half[k]) {
            // The spans overlap, so the whole overlap is equally near.
            const double centre = (lo + hi) / 2, reach = (hi - lo) / 2;
            const double along = centre * half[k] / (half[k] + reach);
            return PairAt(PointOnSegment(p0, d, (along - p0[k]) / d[k]), half);
        }
    }
    const FacePlaneCuts cuts = SegmentFacePlaneCuts(p0, d, half);
    double t = 1.0;
    double before = HalfSlope(p0, d, half, 0.0);
    if (before >= 0) {
        t = 0.0;
    } else {
        for (int k = 1; k < cuts.count; ++k) {
            const double lo = cuts.t[k - 1], hi = cuts.t[k];
            const double after = HalfSlope(p0, d, half, hi);
            if (after >= 0) {
                t = lo + (hi - lo) * (-before / (after - before));
                break;
            }
            before = after;
        }
    }
    return PairAt(PointOnSegment(p0, d, t), half);
}

}  // namespace engine
