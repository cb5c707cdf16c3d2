#pragma once
// Components that draw a mesh with a material.
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

namespace engine {

enum class ShadowCastingMode { Off, On };

class MeshRenderer : public Cloneable<MeshRenderer> {
public:
    MeshPtr mesh;
    MaterialPtr material;
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
};

// A character model's renderer: its mesh's parts follow the animator's skeleton.
class SkinnedMeshRenderer : public Cloneable<SkinnedMeshRenderer> {
public:
    MeshPtr sharedMesh;
    MaterialPtr material;
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
};

}  // namespace engine
