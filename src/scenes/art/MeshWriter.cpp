/*
 * Appends geometry to a mesh while keeping positions, normals and texture coordinates the same
 * length, so one index serves all three. Quad and FlatQuad end in Triangle, which decides winding
 * from the vertex normals.
 */
#include "scenes/art/MeshWriter.h"

namespace Art {

using engine::Vector3;

std::uint32_t MeshWriter::Vertex(const Vector3& position, const Vector3& normal) {
    mesh_.positions.push_back(position);
    mesh_.normals.push_back(normal.normalized());
    mesh_.uvs.push_back({});
    return static_cast<std::uint32_t>(mesh_.positions.size() - 1);
}

void MeshWriter::Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vector3& pa = mesh_.positions[a];
    const Vector3 face = Vector3::Cross(mesh_.positions[b] - pa, mesh_.positions[c] - pa);
    // The cross product's length is twice the area, so this drops areas below about 5e-8.
    if (face.sqrMagnitude() < 1e-14f) return;
    const Vector3 facing = mesh_.normals[a] + mesh_.normals[b] + mesh_.normals[c];
    if (Vector3::Dot(face, facing) < 0) std::swap(b, c);
    for (std::uint32_t i : {a, b, c}) mesh_.indices.push_back(i);
}

void MeshWriter::Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    // Corners must go round the perimeter, as both triangles share the diagonal a–c.
    Triangle(a, b, c);
    Triangle(a, c, d);
}

void MeshWriter::FlatQuad(const Vector3 (&corners)[4], const Vector3& normal) {
    const std::uint32_t a = Vertex(corners[0], normal);
    const std::uint32_t b = Vertex(corners[1], normal);
    const std::uint32_t c = Vertex(corners[2], normal);
    const std::uint32_t d = Vertex(corners[3], normal);
    Quad(a, b, c, d);
}

}  // namespace Art
