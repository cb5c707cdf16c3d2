#pragma once
// Turns a graphic's local quad into the renderer's screen quad (pixels, origin top-left, y down).
#include "platform/ui/UiAffine.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiLocalQuad.h"

#include <optional>

namespace engine {

// Nothing for a quad that covers no area on screen.
std::optional<UiQuad> ToScreenQuad(const UiAffine& placement, const UiLocalQuad& quad, float screenHeight);

}  // namespace engine
