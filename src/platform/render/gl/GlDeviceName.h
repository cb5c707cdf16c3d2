#pragma once
// The name of the GPU behind the current context.
#include <string>

namespace engine {

// GL_RENDERER; in a browser, which masks that ("WebKit WebGL"), the unmasked renderer of
// WEBGL_debug_renderer_info where the browser offers it. "?" when nothing names it.
std::string GlDeviceName();

}  // namespace engine
