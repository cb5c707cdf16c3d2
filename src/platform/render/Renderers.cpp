/*
 * Puts both kinds of mesh component on the current world's scene list while enabled; without a
 * current world nothing happens.
 */
#include "platform/render/Renderers.h"

#include "platform/render/RenderScene.h"

namespace engine {

void MeshRenderer::OnEnable() { ListInRenderScene(this); }
void MeshRenderer::OnDisable() { UnlistFromRenderScene(this); }
void SkinnedMeshRenderer::OnEnable() { ListInRenderScene(this); }
void SkinnedMeshRenderer::OnDisable() { UnlistFromRenderScene(this); }

}  // namespace engine
