/*
 * Adds the light to the render scene's list on enable and removes it on disable.
 */
#include "platform/render/Light.h"

#include "platform/render/RenderScene.h"

namespace engine {

void Light::OnEnable() { ListInRenderScene(this); }
void Light::OnDisable() { UnlistFromRenderScene(this); }

}  // namespace engine
