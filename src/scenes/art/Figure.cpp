/*
 * Bakes a list of painted primitives into one skinned mesh. Each piece is scaled, turned and moved
 * to its bone's rest position plus its own offset, and its new vertices then get one palette cell
 * and one bone. Bind poses for the whole skeleton come last.
 */
#include "scenes/art/Figure.h"

#include "platform/render/Matrix4x4.h"
#include "platform/render/MeshMerger.h"
#include "scenes/art/PrimitiveMeshes.h"

namespace Art {

namespace {

engine::MeshPtr ShapeMesh(Shape shape) {
    switch (shape) {
        case Shape::Box: return PrimitiveMeshes::Box();
        case Shape::Sphere: return PrimitiveMeshes::Sphere();
        case Shape::Cylinder: return PrimitiveMeshes::Cylinder();
        case Shape::Cone: return PrimitiveMeshes::Cone();
        case Shape::Dome: return PrimitiveMeshes::Dome();
        case Shape::Wedge: return PrimitiveMeshes::Wedge();
    }
    return PrimitiveMeshes::Box();
}

}  // namespace

engine::MeshPtr AssembleFigure(std::string name, std::span<const Piece> pieces) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = std::move(name);
    for (const Piece& piece : pieces) {
        const size_t first = mesh->positions.size();
        const engine::Matrix4x4 place = engine::Matrix4x4::TRS(RestPosition(piece.bone) + piece.at,
                                                               engine::Quaternion::Euler(piece.euler), piece.size);
        engine::AppendTransformed(*ShapeMesh(piece.shape), place, *mesh);
        // Drops any uvs the primitive brought along; the next resize then fills only the new
        // vertices, so earlier pieces keep their paint.
        mesh->uvs.resize(first);
        mesh->uvs.resize(mesh->positions.size(), PaintUv(piece.paint));
        mesh->boneIndices.resize(mesh->positions.size(), static_cast<std::uint8_t>(piece.bone));
    }
    // Bones rest unrotated, so taking the model's space to a bone's is undoing its rest position.
    for (size_t b = 0; b < kBoneCount; ++b) {
        const engine::Vector3 rest = RestPosition(static_cast<Bone>(b));
        mesh->bindposes.push_back(engine::Matrix4x4::TRS(-rest, engine::Quaternion::identity(), engine::Vector3::one()));
    }
    return mesh;
}

}  // namespace Art
