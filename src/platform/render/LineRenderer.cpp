/*
 * Enabling a line adds it to the render scene's list; disabling takes it off.
 */
#include "platform/render/LineRenderer.h"

#include "platform/render/RenderScene.h"

namespace engine {

void LineRenderer::OnEnable() { ListInRenderScene(this); }
void LineRenderer::OnDisable() { UnlistFromRenderScene(this); }

}  // namespace engine
