/*
 * Asks for the unmasked name first and falls back to GL_RENDERER, then to "?". Both queries need a
 * current GL context.
 */
#include "platform/render/gl/GlDeviceName.h"

#include <GLES3/gl3.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <array>
#endif

namespace engine {

namespace {

#ifdef __EMSCRIPTEN__
// Writes the unmasked name into `out` (cut to `size` bytes); returns its length, 0 without one.
EM_JS(int, vaulter_unmasked_renderer, (char* out, int size), {
    var info = GLctx && GLctx.getExtension('WEBGL_debug_renderer_info');
    var name = info ? GLctx.getParameter(info.UNMASKED_RENDERER_WEBGL) : null;
    if (typeof name !== 'string' || !name) return 0;
    stringToUTF8(name, out, size);
    return lengthBytesUTF8(name);
});

std::string UnmaskedName() {
    std::array<char, 256> name{};
    // The returned length is that of the full name and may exceed the buffer, so it is only tested
    // against 0; the string ends at the terminator stringToUTF8 writes.
    return vaulter_unmasked_renderer(name.data(), static_cast<int>(name.size())) > 0 ? std::string(name.data())
                                                                                      : std::string();
}
#else
// Outside the browser an empty name sends GlDeviceName straight to GL_RENDERER.
std::string UnmaskedName() { return {}; }
#endif

}  // namespace

std::string GlDeviceName() {
    if (std::string unmasked = UnmaskedName(); !unmasked.empty()) return unmasked;
    // glGetString returns null on an error, hence the test before the string is built.
    const char* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name && *name ? std::string(name) : std::string("?");
}

}  // namespace engine
