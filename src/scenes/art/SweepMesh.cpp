/*
 * Sweeps a rectangle along a path in two passes. The first sets a ring of four corners at each
 * path point, using a frame from FrameAt; the second joins the rings into four long walls and
 * closes both ends through MeshWriter.
 */
#include "scenes/art/MeshWriter.h"
#include "scenes/art/ShapeMeshes.h"

#include "platform/log/Log.h"

#include <array>
#include <vector>

namespace Art {

namespace {

using engine::Vector3;

// The cross-section's two axes at one path point, both square to the path.
struct Frame {
    Vector3 side;    // across the ribbon
    Vector3 height;  // along the bend axis
};

// The tangent runs from the previous point to the next, which evens out bends; at either end the
// point itself stands in for the missing neighbour. When the path runs along the normal, their
// cross product is zero, so the x axis takes the normal's place.
Frame FrameAt(std::span<const Vector3> path, size_t i, const Vector3& normal) {
    const Vector3 ahead = path[std::min(i + 1, path.size() - 1)] - path[i > 0 ? i - 1 : 0];
    const Vector3 tangent = ahead.normalized();
    Vector3 side = Vector3::Cross(normal, tangent).normalized();
    if (side.sqrMagnitude() == 0) side = Vector3::Cross(Vector3::right(), tangent).normalized();
    return {side, Vector3::Cross(tangent, side).normalized()};
}

}  // namespace

engine::MeshPtr Sweep(std::string name, std::span<const Vector3> path, const Vector3& normal, float width,
                      float height) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = std::move(name);
    if (path.size() < 2) {
        engine::Log::Info("Sweep: {} needs a path of at least 2 points, got {}", mesh->name, path.size());
        return mesh;
    }
    MeshWriter out(*mesh);
    // The rectangle's corners as (side, height) signs, in order around it.
    constexpr std::array<std::array<float, 2>, 4> kCorners{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
    std::vector<std::array<Vector3, 4>> rings;
    std::vector<Frame> frames;
    for (size_t i = 0; i < path.size(); ++i) {
        const Frame f = FrameAt(path, i, normal);
        std::array<Vector3, 4> ring;
        for (size_t c = 0; c < 4; ++c) {
            ring[c] = path[i] + f.side * (kCorners[c][0] * width / 2) + f.height * (kCorners[c][1] * height / 2);
        }
        rings.push_back(ring);
        frames.push_back(f);
    }
    for (size_t face = 0; face < 4; ++face) {
        const size_t next = (face + 1) % 4;
        // Each wall gets its own vertices, so the tube's long edges stay sharp while the shading
        // runs smoothly along the path.
        std::vector<std::uint32_t> a, b;
        for (size_t i = 0; i < rings.size(); ++i) {
            // A face's outward direction lies between its two corners' directions.
            const Frame& f = frames[i];
            const Vector3 out1 = f.side * kCorners[face][0] + f.height * kCorners[face][1];
            const Vector3 out2 = f.side * kCorners[next][0] + f.height * kCorners[next][1];
            // For face 0 the corners (1, 1) and (-1, 1) add up to (0, 2), which is straight along
            // height.
            const Vector3 outward = (out1 + out2).normalized();
            a.push_back(out.Vertex(rings[i][face], outward));
            b.push_back(out.Vertex(rings[i][next], outward));
        }
        for (size_t i = 0; i + 1 < rings.size(); ++i) out.Quad(a[i], b[i], b[i + 1], a[i + 1]);
    }
    for (size_t end : {size_t{0}, rings.size() - 1}) {
        // Points out of the tube at both ends: backwards at the first point, forwards at the last.
        const Vector3 along = (path[end] - path[end == 0 ? 1 : end - 1]).normalized();
        const Vector3 cap[4] = {rings[end][0], rings[end][1], rings[end][2], rings[end][3]};
        out.FlatQuad(cap, along);
    }
    return mesh;
}

}  // namespace Art
