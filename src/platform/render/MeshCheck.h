#pragma once
// What makes a mesh undrawable, said in a log line's words; empty when it can be drawn.
#include "platform/render/Mesh.h"

#include <string>

namespace engine {

std::string MeshProblem(const Mesh& mesh, int maxBones);

}  // namespace engine
