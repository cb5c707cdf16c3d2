#pragma once
// The nearest points of a segment and a box, the core geometry of a capsule resting on or leaning
// against a box. Bullet grows each core by a margin (the capsule's radius, the box's margin) and
// finds the pair's contact at these points; here they come in closed form.
#include "platform/physics/bullet/RoundedDistance.h"

namespace engine {

struct SegmentBoxPoints {
    Point3 onSegment;
    Point3 onBox;
    double distanceSq;
};

// In the box's frame: the box of half extents `half` centred on the origin, segment [p0, p1].
// When a stretch of the segment is equally near, which happens when it runs along a face or an
// edge, the pair is the one Bullet's GJK reports, so that contacts sit where they always did:
// along that axis, the point that divides the segment's and the box's spans in the ratio of their
// lengths (the centre of similitude of the two spans). Cores that meet give a distance of zero.
SegmentBoxPoints NearestSegmentBoxPoints(const Point3& p0, const Point3& p1, const Point3& half);

}  // namespace engine
