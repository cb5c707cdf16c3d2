#include "platform/physics/bullet/RoundedDistance.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
Point3 Sub(const Point3& a, const Point3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
double Dot(const Point3& a, const Point3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
double Clamp01(double t) { return std::clamp(t, 0.0, 1.0); }

// Squared distance from point `p` to the box.
double PointBoxDistanceSq(const Point3& p, const Point3& half) {
    double sum = 0;
    for (int i = 0; i < 3; ++i) {
        const double out = std::fabs(p[i]) - half[i];
        if (out > 0) sum += out * out;
    }
    return sum;
}
}  // namespace

Point3 PointOnSegment(const Point3& p0, const Point3& d, double t) {
    return {p0[0] + d[0] * t, p0[1] + d[1] * t, p0[2] + d[2] * t};
}

FacePlaneCuts SegmentFacePlaneCuts(const Point3& p0, const Point3& d, const Point3& half) {
    FacePlaneCuts cuts;
    cuts.count = 1;  // t[0] = 0
    auto cut = [&](double t) {
        int k = cuts.count++;
        for (; k > 0 && cuts.t[k - 1] > t; --k) cuts.t[k] = cuts.t[k - 1];
        cuts.t[k] = t;
    };
    for (int i = 0; i < 3; ++i) {
        if (d[i] == 0) continue;
        for (const double plane : {-half[i], half[i]}) {
            const double t = (plane - p0[i]) / d[i];
            if (t > 0 && t < 1) cut(t);
        }
    }
    cut(1.0);
    return cuts;
}

// The closest points of the two carrier lines, clamped to the segments in the usual order
// (Ericson, Real-Time Collision Detection, 5.1.9).
double SegmentSegmentDistanceSq(const Point3& p0, const Point3& p1, const Point3& q0, const Point3& q1) {
    constexpr double kTiny = 1e-18;
    const Point3 d1 = Sub(p1, p0), d2 = Sub(q1, q0), r = Sub(p0, q0);
    const double a = Dot(d1, d1), e = Dot(d2, d2), f = Dot(d2, r);
    double s = 0, t = 0;
    if (a <= kTiny && e <= kTiny) {
        // both points
    } else if (a <= kTiny) {
        t = Clamp01(f / e);
    } else {
        const double c = Dot(d1, r);
        if (e <= kTiny) {
            s = Clamp01(-c / a);
        } else {
            const double b = Dot(d1, d2);
            const double denom = a * e - b * b;
            s = denom > kTiny * a * e ? Clamp01((b * f - c * e) / denom) : 0.0;
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = Clamp01(-c / a);
            } else if (t > 1) {
                t = 1;
                s = Clamp01((b - c) / a);
            }
        }
    }
    const Point3 gap = Sub(PointOnSegment(p0, d1, s), PointOnSegment(q0, d2, t));
    return Dot(gap, gap);
}

// The squared distance along the segment is convex and, between the parameters where the segment
// crosses a face plane of the box, a single quadratic: its least value is at one of those
// parameters, an end, or the vertex of one of the pieces.
double SegmentBoxDistanceSq(const Point3& p0, const Point3& p1, const Point3& half) {
    const Point3 d = Sub(p1, p0);
    const FacePlaneCuts cuts = SegmentFacePlaneCuts(p0, d, half);
    double best = PointBoxDistanceSq(p0, half);
    for (int k = 0; k + 1 < cuts.count; ++k) {
        const double lo = cuts.t[k], hi = cuts.t[k + 1];
        best = std::min(best, PointBoxDistanceSq(PointOnSegment(p0, d, hi), half));
        if (hi - lo <= 0) continue;
        // On this piece each axis is inside its slab or outside one face for the whole piece.
        const Point3 mid = PointOnSegment(p0, d, 0.5 * (lo + hi));
        double quad = 0, lin = 0;  // f(t) = quad·t² + lin·t + const
        for (int i = 0; i < 3; ++i) {
            if (std::fabs(mid[i]) <= half[i]) continue;
            const double face = mid[i] > 0 ? half[i] : -half[i];
            quad += d[i] * d[i];
            lin += 2 * d[i] * (p0[i] - face);
        }
        if (quad <= 0) continue;
        const double vertex = -lin / (2 * quad);
        if (vertex > lo && vertex < hi) best = std::min(best, PointBoxDistanceSq(PointOnSegment(p0, d, vertex), half));
    }
    return best;
}

}  // namespace engine
