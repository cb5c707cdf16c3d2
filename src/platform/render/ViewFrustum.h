#pragma once
// The clip volume of a view-projection as six world-space planes, to leave out what it cannot see.
#include "platform/render/Box.h"
#include "platform/render/Matrix4x4.h"

#include <array>

namespace engine {

class ViewFrustum {
public:
    explicit ViewFrustum(const Matrix4x4& viewProjection);

    // False only when the box lies wholly outside one plane; a box near a corner of the volume
    // may pass without being seen, which costs a draw but never a hole in the picture.
    bool Overlaps(const Box& box) const;
    // The same, across the view only: whatever the box's depth.
    bool OverlapsAcross(const Box& box) const;

private:
    bool Overlaps(const Box& box, size_t planes) const;

    std::array<Vector4, 6> planes_;  // x, y, then depth; inside where x·p + y·p + z·p + w >= 0
};

}  // namespace engine
