/*
 * Builds simple solids on first request and hands out the same mesh on later ones. The box,
 * sphere, cylinder and quad write their vertices and indices directly, while the cone, dome, wedge
 * and ring are given as a profile or outline to the shape helpers. The public functions keep the
 * results in function-local statics, with a map for boxes of varied size. Because the meshes are
 * shared, a change made through one returned pointer shows in every user of that mesh.
 */
#include "scenes/art/PrimitiveMeshes.h"

#include "platform/math/Mathf.h"
#include "scenes/art/ShapeMeshes.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <map>

namespace {

using engine::Mesh;
using engine::MeshPtr;
using engine::Vector2;
using engine::Vector3;

// u × v points along the normal, so the winding is counter-clockwise seen from outside.
void AddQuad(Mesh& m, Vector3 origin, Vector3 u, Vector3 v, Vector3 normal, Vector2 uvExtent = {1, 1}) {
    // Taken before the corners are added, so the indices stay right when the mesh already holds
    // other quads.
    const auto base = static_cast<std::uint32_t>(m.positions.size());
    const Vector3 corners[4] = {origin, origin + u, origin + u + v, origin + v};
    const Vector2 uvs[4] = {{0, 0}, {uvExtent.x, 0}, {uvExtent.x, uvExtent.y}, {0, uvExtent.y}};
    for (int i = 0; i < 4; ++i) {
        m.positions.push_back(corners[i]);
        m.normals.push_back(normal);
        m.uvs.push_back(uvs[i]);
    }
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m.indices.push_back(base + i);
}

MeshPtr MakeTiledBox(const Vector3& size, float tile) {
    auto m = std::make_shared<Mesh>();
    m->name = "box " + std::to_string(size.x) + "x" + std::to_string(size.y) + "x" + std::to_string(size.z);
    const Vector3 h = size * 0.5f;
    const float x = size.x, y = size.y, z = size.z;
    auto uv = [tile](float a, float b) { return Vector2{a / tile, b / tile}; };
    AddQuad(*m, {-h.x, -h.y, h.z}, {x, 0, 0}, {0, y, 0}, {0, 0, 1}, uv(x, y));    // front (+z)
    AddQuad(*m, {h.x, -h.y, -h.z}, {-x, 0, 0}, {0, y, 0}, {0, 0, -1}, uv(x, y));  // back
    AddQuad(*m, {h.x, -h.y, h.z}, {0, 0, -z}, {0, y, 0}, {1, 0, 0}, uv(z, y));    // right
    AddQuad(*m, {-h.x, -h.y, -h.z}, {0, 0, z}, {0, y, 0}, {-1, 0, 0}, uv(z, y));  // left
    AddQuad(*m, {-h.x, h.y, h.z}, {x, 0, 0}, {0, 0, -z}, {0, 1, 0}, uv(x, z));    // top
    AddQuad(*m, {-h.x, -h.y, -h.z}, {x, 0, 0}, {0, 0, z}, {0, -1, 0}, uv(x, z));  // bottom
    return m;
}

// Rows run from the pole at +y down to the one at -y. The unit direction from the centre is the
// normal, and half of it is the position.
MeshPtr MakeSphere() {
    constexpr int kRings = 10, kSegments = 16;
    auto m = std::make_shared<Mesh>();
    m->name = "sphere";
    for (int r = 0; r <= kRings; ++r) {
        const float phi = engine::Mathf::PI * static_cast<float>(r) / kRings;
        // The last column repeats the first one's positions with u = 1. Without it the final
        // segment would run from 15/16 back to 0 and squeeze almost the whole texture into one
        // strip.
        for (int s = 0; s <= kSegments; ++s) {
            const float theta = 2 * engine::Mathf::PI * static_cast<float>(s) / kSegments;
            const Vector3 n{std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta)};
            m->positions.push_back(n * 0.5f);
            m->normals.push_back(n);
            m->uvs.push_back({static_cast<float>(s) / kSegments, static_cast<float>(r) / kRings});
        }
    }
    for (int r = 0; r < kRings; ++r) {
        for (int s = 0; s < kSegments; ++s) {
            // A row holds 17 vertices, so the vertex below a is a + 17: row 2, segment 3 gives 37
            // and 54.
            const auto a = static_cast<std::uint32_t>(r * (kSegments + 1) + s);
            const auto b = a + kSegments + 1;
            for (std::uint32_t i : {a, b, a + 1, a + 1, b, b + 1}) m->indices.push_back(i);
        }
    }
    return m;
}

MeshPtr MakeCylinder() {
    constexpr int kSegments = 16;
    auto m = std::make_shared<Mesh>();
    m->name = "cylinder";
    for (int s = 0; s <= kSegments; ++s) {
        const float theta = 2 * engine::Mathf::PI * static_cast<float>(s) / kSegments;
        const Vector3 n{std::cos(theta), 0, std::sin(theta)};
        // Vertices come in pairs, bottom then top, which is why the side triangles below step by
        // two.
        for (float y : {-0.5f, 0.5f}) {
            m->positions.push_back({n.x * 0.5f, y, n.z * 0.5f});
            m->normals.push_back(n);
            m->uvs.push_back({static_cast<float>(s) / kSegments, y + 0.5f});
        }
    }
    for (int s = 0; s < kSegments; ++s) {
        const auto a = static_cast<std::uint32_t>(s * 2);
        for (std::uint32_t i : {a, a + 1, a + 2, a + 2, a + 1, a + 3}) m->indices.push_back(i);
    }
    // The caps get vertices of their own because their normals point along y while the side's
    // point outwards; shared ones would smooth the shading over the rim.
    for (float y : {-0.5f, 0.5f}) {
        const auto centre = static_cast<std::uint32_t>(m->positions.size());
        const Vector3 n{0, y > 0 ? 1.0f : -1.0f, 0};
        m->positions.push_back({0, y, 0});
        m->normals.push_back(n);
        m->uvs.push_back({0.5f, 0.5f});
        for (int s = 0; s <= kSegments; ++s) {
            const float theta = 2 * engine::Mathf::PI * static_cast<float>(s) / kSegments;
            m->positions.push_back({std::cos(theta) * 0.5f, y, std::sin(theta) * 0.5f});
            m->normals.push_back(n);
            m->uvs.push_back({0.5f + std::cos(theta) * 0.5f, 0.5f + std::sin(theta) * 0.5f});
        }
        for (int s = 0; s < kSegments; ++s) {
            const auto a = centre + 1 + static_cast<std::uint32_t>(s);
            // Seen from above and from below, the rim runs in opposite directions, so the two caps
            // need opposite orders to face outwards.
            if (y > 0) {
                for (std::uint32_t i : {centre, a + 1, a}) m->indices.push_back(i);
            } else {
                for (std::uint32_t i : {centre, a, a + 1}) m->indices.push_back(i);
            }
        }
    }
    return m;
}

MeshPtr MakeQuad() {
    auto m = std::make_shared<Mesh>();
    m->name = "quad";
    AddQuad(*m, {-0.5f, 0, 0.5f}, {1, 0, 0}, {0, 0, -1}, {0, 1, 0});
    return m;
}

MeshPtr MakeCone() {
    constexpr std::array<Vector2, 3> kProfile{{{0, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}}};
    return Art::Lathe("cone", kProfile, 16, Art::Shading::Smooth);
}

MeshPtr MakeDome() {
    constexpr int kBands = 5;
    std::array<Vector2, kBands + 2> profile{};
    // The centre point closes the base, then the arc climbs from the rim at (0.5, 0) to the top at
    // (0, 0.5) in five steps of 18 degrees.
    profile[0] = {0, 0};
    for (int i = 0; i <= kBands; ++i) {
        const float a = engine::Mathf::PI / 2 * static_cast<float>(i) / kBands;
        profile[static_cast<size_t>(i) + 1] = {0.5f * std::cos(a), 0.5f * std::sin(a)};
    }
    return Art::Lathe("dome", profile, 16, Art::Shading::Smooth);
}

// Cut across x, so the wedge is its own mirror image across x like every other primitive.
MeshPtr MakeWedge() {
    constexpr std::array<Vector2, 3> kOutline{{{-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}}};
    // Turned so the outline's x runs along z.
    return Art::Turned(*Art::Extrude("wedge", kOutline, 1.0f), {0, -90, 0});
}

MeshPtr MakeRing() {
    // Listed outside in, so the band faces up.
    constexpr std::array<Vector2, 2> kProfile{{{0.5f, 0}, {0.35f, 0}}};
    return Art::Lathe("ring", kProfile, 24, Art::Shading::Smooth);
}

}  // namespace

namespace PrimitiveMeshes {

engine::MeshPtr Box() {
    // A local static is initialised once, on the first call, even if several threads arrive
    // together.
    static const MeshPtr mesh = MakeTiledBox({1, 1, 1}, 1.0f);
    return mesh;
}
engine::MeshPtr TiledBox(const engine::Vector3& size, float textureTile) {
    // Keyed by the floats' bits: an exact, total order, so only identical boxes are shared.
    using Key = std::array<std::uint32_t, 4>;
    static std::map<Key, MeshPtr> boxes;
    // For a new key operator[] inserts a null pointer, which the check below fills in through this
    // reference. Entries are never removed. Compared by bits, 0.0 and -0.0 are separate keys.
    MeshPtr& box = boxes[Key{std::bit_cast<std::uint32_t>(size.x), std::bit_cast<std::uint32_t>(size.y),
                             std::bit_cast<std::uint32_t>(size.z), std::bit_cast<std::uint32_t>(textureTile)}];
    if (!box) box = MakeTiledBox(size, textureTile);
    return box;
}

engine::MeshPtr Sphere() {
    static const MeshPtr mesh = MakeSphere();
    return mesh;
}
engine::MeshPtr Cylinder() {
    static const MeshPtr mesh = MakeCylinder();
    return mesh;
}
engine::MeshPtr Quad() {
    static const MeshPtr mesh = MakeQuad();
    return mesh;
}

engine::MeshPtr Cone() {
    static const MeshPtr mesh = MakeCone();
    return mesh;
}
engine::MeshPtr Dome() {
    static const MeshPtr mesh = MakeDome();
    return mesh;
}
engine::MeshPtr Wedge() {
    static const MeshPtr mesh = MakeWedge();
    return mesh;
}
engine::MeshPtr Ring() {
    static const MeshPtr mesh = MakeRing();
    return mesh;
}

}  // namespace PrimitiveMeshes
