/*
 * Turns a flat outline into a solid of a given depth, centred on z = 0. Triangulate cuts the
 * outline into triangles of corner indices, Cap lays them at the front and the back, and Extrude
 * adds one flat wall per edge. The outline has to be simple and counter-clockwise, since both the
 * ear test and the walls' outward normals rely on that direction.
 */
#include "scenes/art/MeshWriter.h"
#include "scenes/art/ShapeMeshes.h"

#include "platform/log/Log.h"

#include <cmath>
#include <vector>

namespace Art {

namespace {

using engine::Vector2;
using engine::Vector3;

// Positive when b points counter-clockwise of a, zero when they are parallel.
float Cross(const Vector2& a, const Vector2& b) { return a.x * b.y - a.y * b.x; }

// On an edge counts as inside: an ear must not cut through a corner lying on its edge.
bool Inside(const Vector2& p, const Vector2& a, const Vector2& b, const Vector2& c) {
    return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
}

// Ear clipping: fine for the handful of corners a badge or a bolt has.
std::vector<size_t> Triangulate(std::span<const Vector2> outline, const std::string& name) {
    std::vector<size_t> left(outline.size());
    for (size_t i = 0; i < left.size(); ++i) left[i] = i;
    std::vector<size_t> triangles;
    while (left.size() > 3) {
        bool clipped = false;
        for (size_t i = 0; i < left.size() && !clipped; ++i) {
            // Adding the size before taking 1 keeps the unsigned index from wrapping at i = 0.
            const size_t a = left[(i + left.size() - 1) % left.size()], b = left[i], c = left[(i + 1) % left.size()];
            const float turn = Cross(outline[b] - outline[a], outline[c] - outline[b]);
            if (std::fabs(turn) < 1e-9f) {  // a corner on a straight edge: nothing to fill
                left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
                clipped = true;
                continue;
            }
            if (turn < 0) continue;  // reflex corner
            bool empty = true;
            for (size_t k : left) {
                if (k != a && k != b && k != c && Inside(outline[k], outline[a], outline[b], outline[c])) empty = false;
            }
            if (!empty) continue;
            triangles.insert(triangles.end(), {a, b, c});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        // A full pass without a cut would repeat forever, so it stops with the triangles found so
        // far.
        if (!clipped) {
            engine::Log::Info("Extrude: the outline of {} is not a simple counter-clockwise polygon; its caps stay open",
                              name);
            return triangles;
        }
    }
    if (left.size() == 3) triangles.insert(triangles.end(), left.begin(), left.end());
    return triangles;
}

void Cap(MeshWriter& out, std::span<const Vector2> outline, const std::vector<size_t>& triangles, float z) {
    const Vector3 normal{0, 0, z > 0 ? 1.0f : -1.0f};
    std::vector<std::uint32_t> corners;
    // Each cap has its own vertices, as a shared one could not hold both normals.
    for (const Vector2& p : outline) corners.push_back(out.Vertex({p.x, p.y, z}, normal));
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        out.Triangle(corners[triangles[t]], corners[triangles[t + 1]], corners[triangles[t + 2]]);
    }
}

}  // namespace

engine::MeshPtr Extrude(std::string name, std::span<const Vector2> outline, float depth) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = std::move(name);
    // Too few corners give a named but empty mesh, never null.
    if (outline.size() < 3) {
        engine::Log::Info("Extrude: {} needs at least 3 corners, got {}", mesh->name, outline.size());
        return mesh;
    }
    MeshWriter out(*mesh);
    const float half = depth / 2;
    const std::vector<size_t> triangles = Triangulate(outline, mesh->name);
    Cap(out, outline, triangles, half);
    Cap(out, outline, triangles, -half);
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vector2 a = outline[i], b = outline[(i + 1) % outline.size()];
        const Vector2 edge = b - a;
        // The edge turned clockwise: (1, 0), a bottom edge, gives (0, -1), away from the solid.
        const Vector3 outward = Vector3{edge.y, -edge.x, 0}.normalized();
        const Vector3 corners[4] = {{a.x, a.y, -half}, {b.x, b.y, -half}, {b.x, b.y, half}, {a.x, a.y, half}};
        out.FlatQuad(corners, outward);
    }
    return mesh;
}

}  // namespace Art
