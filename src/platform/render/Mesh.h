#pragma once
// Triangle mesh data in model space.
#include "platform/math/Vector.h"
#include "platform/render/Matrix4x4.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct Mesh {
    std::string name;
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;  // empty, or one per position
    std::vector<Vector2> uvs;      // empty, or one per position
    std::vector<std::uint32_t> indices;
    // Rigid parts for a SkinnedMeshRenderer: each vertex follows one bone. Empty, or one per
    // position; bindposes[i] takes model space to bone i's space (missing entries: identity).
    std::vector<std::uint8_t> boneIndices;
    std::vector<Matrix4x4> bindposes;
    int version = 0;  // bumped when the data changes
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace engine
