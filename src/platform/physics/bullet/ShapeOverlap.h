#pragma once
// Whether two Bullet objects' shapes overlap (touching counts), without making contacts. Triggers
// and overlap probes need only that yes or no, while the contact pipeline's penetration solver
// (EPA) is the dearest part of a physics step whenever one shape sits inside another. The geometry
// is Bullet's own: each convex shape's core grown by its margin, so answers match its contacts.
#include <utility>
#include <vector>

class btCollisionObject;

namespace engine {

// A pair of overlapping convex parts: the compound child index on a compound side, -1 on a plain one.
using PartPair = std::pair<int, int>;

// Appends every overlapping pair of parts of `a` and `b` to `out`.
void AppendOverlappingParts(const btCollisionObject& a, const btCollisionObject& b, std::vector<PartPair>& out);

}  // namespace engine
