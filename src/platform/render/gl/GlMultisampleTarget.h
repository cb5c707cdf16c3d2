#pragma once
// The scene's multisampled colour and depth buffers. The 3D scene is drawn here and resolved
// into the window's framebuffer, so edges are smoothed whatever visual the window got. Asks for
// up to kWantedSamples, as many as the context allows; with none (or a refused framebuffer,
// logged once) the scene is drawn straight into the window.
#include <GLES3/gl3.h>

#include <string_view>

namespace engine {

class GlMultisampleTarget {
public:
    static constexpr GLint kWantedSamples = 4;

    // The samples to ask for when the caller leaves it to the context: kWantedSamples on a GPU,
    // none on a software rasteriser (GL_RENDERER naming llvmpipe, softpipe or SwiftShader), which
    // pays for every sample on the CPU: 4x takes llvmpipe from about 19 ms a frame to 113 ms.
    static GLint AutoSamples(std::string_view glRenderer);

    GlMultisampleTarget() = default;
    ~GlMultisampleTarget();
    GlMultisampleTarget(const GlMultisampleTarget&) = delete;
    GlMultisampleTarget& operator=(const GlMultisampleTarget&) = delete;

    // Binds the target for a frame of width × height with up to `samples` samples (0: none),
    // remaking the buffers when either changed. False: draw into the window instead.
    bool Begin(int width, int height, GLint samples);
    // Copies the frame into the window's framebuffer and leaves that bound.
    void Resolve() const;

private:
    void Release();

    // A multisampled blit may not change the format and the window's is unknown, so the samples
    // resolve into a plain buffer of the same format first, which then copies into the window.
    GLuint framebuffer_ = 0;
    GLuint color_ = 0;
    GLuint depth_ = 0;
    GLuint resolveFramebuffer_ = 0;
    GLuint resolveColor_ = 0;
    int width_ = 0;
    int height_ = 0;
    GLint samples_ = 0;
    bool refused_ = false;
};

}  // namespace engine
