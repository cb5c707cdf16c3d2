/*
 * Sweeps a (radius, height) profile around the y axis into a mesh. Lathe finds one normal per
 * profile segment, then hands each segment to a band builder: smooth bands blend normals with
 * gently bending neighbours, faceted ones give each face a flat normal. Both write through
 * MeshWriter, which settles winding and drops faces that collapse on the axis.
 */
#include "scenes/art/MeshWriter.h"
#include "scenes/art/ShapeMeshes.h"

#include "platform/math/Mathf.h"

#include <cmath>
#include <vector>

namespace Art {

namespace {

using engine::Vector2;
using engine::Vector3;

// Bends sharper than this keep a crease in smooth shading (a cylinder's rim, a cone's base).
constexpr float kCreaseDegrees = 40.0f;

Vector3 Around(const Vector2& radial, float angle) {
    return {radial.x * std::cos(angle), radial.y, radial.x * std::sin(angle)};
}

// Outward normal of the profile segment a → b in the (radius, height) plane.
Vector2 SegmentNormal(const Vector2& a, const Vector2& b) {
    // A quarter turn clockwise points outward only if the outer side of the profile runs upward:
    // (1, 0) to (1, 2) gives (1, 0). A repeated point gives a zero normal, which Smooths rejects.
    const Vector2 d = b - a;
    const float length = d.magnitude();
    return length > 0 ? Vector2{d.y / length, -d.x / length} : Vector2{};
}

bool Smooths(const Vector2& n1, const Vector2& n2) {
    // For unit normals, a 30 degree bend gives 0.87 and passes cos 40, about 0.77; a right angle
    // gives 0 and keeps its crease.
    return n1.x * n2.x + n1.y * n2.y >= std::cos(kCreaseDegrees * engine::Mathf::Deg2Rad);
}

Vector2 Blend(const Vector2& a, const Vector2& b) {
    const Vector2 sum = a + b;
    const float length = sum.magnitude();
    return length > 0 ? sum / length : a;
}

void SmoothBand(MeshWriter& out, const Vector2& p0, const Vector2& p1, Vector2 n0, Vector2 n1, int segments) {
    std::vector<std::uint32_t> lower, upper;
    // Runs to segments inclusive: the last pair closes the ring at the full turn, so the quads
    // need no wrapping index.
    for (int s = 0; s <= segments; ++s) {
        const float angle = 2 * engine::Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
        lower.push_back(out.Vertex(Around(p0, angle), Around(n0, angle)));
        upper.push_back(out.Vertex(Around(p1, angle), Around(n1, angle)));
    }
    for (size_t s = 0; s + 1 < lower.size(); ++s) out.Quad(lower[s], lower[s + 1], upper[s + 1], upper[s]);
}

void FacetedBand(MeshWriter& out, const Vector2& p0, const Vector2& p1, int segments) {
    for (int s = 0; s < segments; ++s) {
        const float a0 = 2 * engine::Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
        const float a1 = 2 * engine::Mathf::PI * static_cast<float>(s + 1) / static_cast<float>(segments);
        const Vector3 corners[4] = {Around(p0, a0), Around(p0, a1), Around(p1, a1), Around(p1, a0)};
        // The diagonals' cross product is the face normal even when an apex folds two corners.
        const Vector3 normal = Vector3::Cross(corners[2] - corners[0], corners[1] - corners[3]);
        // Used only to choose the sign of the face normal.
        const Vector3 outward = Around(SegmentNormal(p0, p1), (a0 + a1) / 2);
        out.FlatQuad(corners, Vector3::Dot(normal, outward) < 0 ? -normal : normal);
    }
}

}  // namespace

engine::MeshPtr Lathe(std::string name, std::span<const Vector2> profile, int segments, Shading shading) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = std::move(name);
    MeshWriter out(*mesh);
    std::vector<Vector2> normals;
    for (size_t i = 0; i + 1 < profile.size(); ++i) normals.push_back(SegmentNormal(profile[i], profile[i + 1]));
    for (size_t i = 0; i < normals.size(); ++i) {
        const Vector2 &p0 = profile[i], &p1 = profile[i + 1];
        // A segment lying on the axis sweeps out no surface.
        if (p0.x <= 0 && p1.x <= 0) continue;
        if (shading == Shading::Faceted) {
            FacetedBand(out, p0, p1, segments);
            continue;
        }
        Vector2 n0 = normals[i], n1 = normals[i];
        // The previous band blends the same pair for its far edge, so shading matches across the
        // ring although the bands share no vertices.
        if (i > 0 && Smooths(normals[i - 1], normals[i])) n0 = Blend(normals[i - 1], normals[i]);
        if (i + 1 < normals.size() && Smooths(normals[i], normals[i + 1])) n1 = Blend(normals[i], normals[i + 1]);
        SmoothBand(out, p0, p1, n0, n1, segments);
    }
    return mesh;
}

}  // namespace Art
