#pragma once
// Triangle mesh data in model space.
#include "platform/math/Vector.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct Mesh {
    std::string name;
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<std::uint32_t> indices;
    int version = 0;  // bumped when the data changes
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace engine
