#pragma once
// Appends vertices and faces to a mesh. Faces are wound to agree with their vertices' normals
// (counter-clockwise seen from the side the normals point to), so shape builders only say where
// a face is and which way it looks, never which order its corners must go in.
#include "platform/render/Mesh.h"

#include <cstdint>

namespace Art {

class MeshWriter {
public:
    explicit MeshWriter(engine::Mesh& mesh) : mesh_(mesh) {}

    std::uint32_t Vertex(const engine::Vector3& position, const engine::Vector3& normal);
    // Degenerate triangles (two corners at one point) are left out.
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    // A flat face of four corners that all take `normal`.
    void FlatQuad(const engine::Vector3 (&corners)[4], const engine::Vector3& normal);

private:
    engine::Mesh& mesh_;
};

}  // namespace Art
