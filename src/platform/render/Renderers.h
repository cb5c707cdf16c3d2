#pragma once
// Components that draw a mesh with a material. While enabled they are listed in the world's
// RenderScene.
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

#include <vector>

namespace engine {

enum class ShadowCastingMode { Off, On };

class MeshRenderer : public Cloneable<MeshRenderer> {
public:
    MeshPtr mesh;
    MaterialPtr material;
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    // Far scenery: drawn after the rest of the opaque scene, so the nearer surfaces hide most of
    // its pixels before they are shaded.
    bool backdrop = false;

    void OnEnable() override;
    void OnDisable() override;
};

// A character model's renderer: its mesh's parts follow the animator's skeleton. Vertex bone
// index i follows bones[i]; a vertex whose bone is missing follows the renderer's own transform.
class SkinnedMeshRenderer : public Cloneable<SkinnedMeshRenderer> {
public:
    MeshPtr sharedMesh;
    MaterialPtr material;
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    std::vector<Ref<Transform>> bones;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
