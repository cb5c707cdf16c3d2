/*
 * Checks a mesh's arrays against each other and returns the first problem found as text, or an
 * empty string if there is none.
 */
#include "platform/render/MeshCheck.h"

#include <algorithm>
#include <fmt/format.h>

namespace engine {

std::string MeshProblem(const Mesh& mesh, int maxBones) {
    const size_t vertices = mesh.positions.size();
    if (mesh.indices.size() % 3 != 0) return fmt::format("{} indices do not make whole triangles", mesh.indices.size());
    if (!mesh.normals.empty() && mesh.normals.size() != vertices)
        return fmt::format("{} normals for {} positions", mesh.normals.size(), vertices);
    if (!mesh.uvs.empty() && mesh.uvs.size() != vertices)
        return fmt::format("{} uvs for {} positions", mesh.uvs.size(), vertices);
    if (!mesh.boneIndices.empty() && mesh.boneIndices.size() != vertices)
        return fmt::format("{} bone indices for {} positions", mesh.boneIndices.size(), vertices);
    // For an empty array max_element returns end(), which must be ruled out before dereferencing;
    // a mesh without indices passes.
    const auto worstIndex = std::max_element(mesh.indices.begin(), mesh.indices.end());
    if (worstIndex != mesh.indices.end() && *worstIndex >= vertices)
        return fmt::format("index {} is past its {} positions", *worstIndex, vertices);
    const auto worstBone = std::max_element(mesh.boneIndices.begin(), mesh.boneIndices.end());
    // Bone indices count from 0: with maxBones 32, index 31 passes and 32 fails. As they are
    // bytes, a limit of 256 accepts them all.
    if (worstBone != mesh.boneIndices.end() && *worstBone >= maxBones)
        return fmt::format("bone index {} is past the {} bones a renderer can pose", *worstBone, maxBones);
    return {};
}

}  // namespace engine
