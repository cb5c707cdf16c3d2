/*
 * Copies a mesh under the same name with its geometry rotated, leaving the source unchanged.
 */
#include "scenes/art/ShapeMeshes.h"

#include "platform/render/MeshMerger.h"

namespace Art {

engine::MeshPtr Turned(const engine::Mesh& mesh, const engine::Vector3& euler) {
    auto turned = std::make_shared<engine::Mesh>();
    turned->name = mesh.name;
    // No shift and unit scale leave a pure rotation.
    const engine::Matrix4x4 turn = engine::Matrix4x4::TRS({}, engine::Quaternion::Euler(euler), engine::Vector3::one());
    engine::AppendTransformed(mesh, turn, *turned);
    return turned;
}

}  // namespace Art
