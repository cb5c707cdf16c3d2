#include "scenes/art/PrimitiveMeshes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using engine::Vector3;

namespace {
constexpr float kTile = 0.5f;
}

// Every triangle faces out along its vertex normals and the box spans exactly its size, so back-face
// culling keeps the outside and the collider and the drawing agree.
TEST(PrimitiveMeshes, TiledBoxFacesOutwardAndSpansItsSize) {
    const Vector3 size{0.4f, 0.3f, 1.2f};
    const engine::MeshPtr mesh = PrimitiveMeshes::TiledBox(size, kTile);
    ASSERT_EQ(mesh->positions.size(), 24u);
    ASSERT_EQ(mesh->indices.size(), 36u);
    ASSERT_EQ(mesh->normals.size(), mesh->positions.size());
    ASSERT_EQ(mesh->uvs.size(), mesh->positions.size());
    for (const Vector3& p : mesh->positions) {
        EXPECT_FLOAT_EQ(std::abs(p.x), size.x / 2);
        EXPECT_FLOAT_EQ(std::abs(p.y), size.y / 2);
        EXPECT_FLOAT_EQ(std::abs(p.z), size.z / 2);
    }
    for (std::size_t t = 0; t < mesh->indices.size(); t += 3) {
        const Vector3 a = mesh->positions[mesh->indices[t]], b = mesh->positions[mesh->indices[t + 1]],
                      c = mesh->positions[mesh->indices[t + 2]];
        const Vector3 n = mesh->normals[mesh->indices[t]];
        EXPECT_GT(Vector3::Dot(Vector3::Cross(b - a, c - a), n), 0) << "triangle " << t / 3;
        EXPECT_GT(Vector3::Dot(a, n), 0) << "triangle " << t / 3;  // on the side its normal points to
    }
    // Texture coordinates follow world length: the long side repeats the tile 1.2 / 0.5 times.
    float longest = 0;
    for (const auto& uv : mesh->uvs) longest = std::max({longest, uv.x, uv.y});
    EXPECT_FLOAT_EQ(longest, size.z / kTile);
}
