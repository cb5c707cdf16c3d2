#pragma once
// The UI's draw list as sprites in top-left, y-down pixels: rotated about each quad's centre and
// cut to its radial fill; with an atlas, the quads it holds are drawn from it.
#include "platform/render/SpriteBatch.h"
#include "platform/render/UiAtlas.h"
#include "platform/ui/UiDrawList.h"

namespace engine {

void AppendUiQuads(SpriteBatch& batch, const UiDrawList& list, const UiAtlas* atlas = nullptr);

}  // namespace engine
