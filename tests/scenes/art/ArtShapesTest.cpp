/*
 * Checks generated meshes by geometry instead of by stored vertex lists. A table of mesh functions
 * goes through one test that compares each triangle's winding with its normals and, for solids,
 * the sign of the enclosed volume. Further tests give the extruder an outline of known area, then
 * feed it and the sweep input they cannot fully use and look for the log entry.
 */
#include "platform/log/Log.h"
#include "scenes/art/PrimitiveMeshes.h"
#include "scenes/art/PropMeshes.h"
#include "scenes/art/ShapeMeshes.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

using engine::Vector2;
using engine::Vector3;

namespace {

struct ShapeCase {
    const char* name;
    // A function rather than a mesh, so that building happens inside the test while the log is
    // being captured.
    engine::MeshPtr (*mesh)();
    bool closed;  // a solid, rather than a flat sheet
};

const ShapeCase kShapes[] = {
    {"cone", PrimitiveMeshes::Cone, true},       {"dome", PrimitiveMeshes::Dome, true},
    {"wedge", PrimitiveMeshes::Wedge, true},     {"ring", PrimitiveMeshes::Ring, false},
    {"gem", Art::PropMeshes::Gem, true},         {"crystal", Art::PropMeshes::Crystal, true},
    {"bolt", Art::PropMeshes::Bolt, true},       {"heart", Art::PropMeshes::Heart, true},
    {"swirl", Art::PropMeshes::Swirl, true},     {"coil", Art::PropMeshes::Coil, true},
    {"puddle", Art::PropMeshes::Puddle, true},   {"arrow", Art::PropMeshes::Arrow, true},
};

// Six times the enclosed volume: positive when every face of a closed mesh points out.
float SignedVolume(const engine::Mesh& m) {
    float sum = 0;
    // Each triangle forms a tetrahedron with the origin, and the parts outside the solid cancel
    // out. Corners (1,0,0), (0,1,0) and (0,0,1) add 1, six times that tetrahedron's volume of 1/6.
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const Vector3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]], c = m.positions[m.indices[t + 2]];
        sum += Vector3::Dot(a, Vector3::Cross(b, c));
    }
    return sum;
}

}  // namespace

// Triangles wound against their normals turn dark or vanish under culling; an ear-clipping slip
// leaves a cap open, which shows as a volume short of the solid's.
TEST(ArtShapes, EveryShapeIsWoundWithItsNormalsAndClosedShapesEncloseTheirVolume) {
    engine::Log::Capture log;
    for (const ShapeCase& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        const engine::MeshPtr mesh = shape.mesh();
        ASSERT_FALSE(mesh->indices.empty());
        ASSERT_EQ(mesh->normals.size(), mesh->positions.size());
        ASSERT_EQ(mesh->uvs.size(), mesh->positions.size());
        for (size_t t = 0; t + 2 < mesh->indices.size(); t += 3) {
            const Vector3 a = mesh->positions[mesh->indices[t]], b = mesh->positions[mesh->indices[t + 1]],
                          c = mesh->positions[mesh->indices[t + 2]];
            // The sum of the corner normals is enough, since only the sign of the dot product
            // counts.
            const Vector3 facing = mesh->normals[mesh->indices[t]] + mesh->normals[mesh->indices[t + 1]] +
                                   mesh->normals[mesh->indices[t + 2]];
            // Strictly above zero, so a triangle squashed to a line fails as well as one wound
            // backwards.
            ASSERT_GT(Vector3::Dot(Vector3::Cross(b - a, c - a), facing), 0) << "triangle " << t / 3;
        }
        if (shape.closed) {
            EXPECT_GT(SignedVolume(*mesh), 0);
        }
    }
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

TEST(ArtShapes, AnExtrudedOutlineEnclosesItsAreaTimesItsDepth) {
    // An L: concave, with a corner on a straight run of its edge.
    const std::array<Vector2, 7> outline{{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}};
    const engine::MeshPtr mesh = Art::Extrude("L", outline, 0.5f);
    // The L is a 2 by 2 square less a 1 by 1 corner, so its area is 3 and its volume at depth 0.5
    // is 1.5. SignedVolume returns six times that, hence the division.
    EXPECT_NEAR(SignedVolume(*mesh) / 6, 3 * 0.5f, 1e-4f);
}

TEST(ArtShapes, UnusableOutlinesAndPathsAreLoggedAndGiveWhatCanBeMade) {
    engine::Log::Capture log;
    const std::array<Vector2, 2> line{{{0, 0}, {1, 0}}};
    EXPECT_TRUE(Art::Extrude("line", line, 1)->positions.empty());
    EXPECT_TRUE(log.Contains("line"));

    // A unit square listed clockwise, against the counter-clockwise order of the L above.
    const std::array<Vector2, 4> clockwise{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
    const engine::MeshPtr inside = Art::Extrude("clockwise", clockwise, 1);
    EXPECT_TRUE(log.Contains("clockwise"));
    EXPECT_FALSE(inside->indices.empty()) << "the sides are still made";

    // A single point gives a sweep no direction to follow.
    const std::array<Vector3, 1> dot{{{0, 0, 0}}};
    EXPECT_TRUE(Art::Sweep("dot", dot, Vector3::up(), 1, 1)->positions.empty());
    EXPECT_TRUE(log.Contains("dot"));
}
