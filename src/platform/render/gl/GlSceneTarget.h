#pragma once
// The scene's own colour and depth buffers, for a scene drawn multisampled or at fewer pixels
// than the window. The 3D scene is drawn here and then copied into the window's framebuffer
// (resolved, and scaled up with filtering), so edges are smoothed whatever visual the window got
// and the UI drawn after it keeps the window's full resolution. Asks for up to kWantedSamples,
// as many as the context allows; with neither samples nor a smaller scene (or a refused
// framebuffer, logged once) the scene is drawn straight into the window.
#include <GLES3/gl3.h>

#include <string_view>

namespace engine {

class GlSceneTarget {
public:
    static constexpr GLint kWantedSamples = 4;

    // GL_RENDERER naming a software rasteriser: llvmpipe, softpipe or SwiftShader (also behind
    // ANGLE, as browsers name it).
    static bool IsSoftware(std::string_view glRenderer);
    // The samples to ask for when the caller leaves it to the context: kWantedSamples on a GPU,
    // none on a software rasteriser, which pays for every sample on the CPU: 4x takes llvmpipe
    // from about 19 ms a frame to 113 ms.
    static GLint AutoSamples(std::string_view glRenderer);

    GlSceneTarget() = default;
    ~GlSceneTarget();
    GlSceneTarget(const GlSceneTarget&) = delete;
    GlSceneTarget& operator=(const GlSceneTarget&) = delete;

    // Binds the target for a scene of width × height pixels with up to `samples` samples (0:
    // none), to be shown over a window of windowWidth × windowHeight; remakes the buffers when
    // a size or the samples changed. False: draw into the window instead, at its size.
    bool Begin(int width, int height, int windowWidth, int windowHeight, GLint samples);
    // Copies the scene into the window's framebuffer and leaves that bound.
    void Resolve() const;

private:
    bool Make(GLint samples);
    void Release();

    // A multisampled blit may neither scale nor change the format, and the window's format is
    // unknown, so samples resolve into a plain buffer of the scene's size first, which then
    // copies into the window. Without samples the scene is drawn into that plain buffer.
    GLuint framebuffer_ = 0;  // drawn into: multisampled, or the plain one
    GLuint color_ = 0;
    GLuint depth_ = 0;
    GLuint resolveFramebuffer_ = 0;  // plain, the scene's size; == framebuffer_ without samples
    GLuint resolveColor_ = 0;
    int width_ = 0;
    int height_ = 0;
    int windowWidth_ = 0;
    int windowHeight_ = 0;
    GLint samples_ = 0;
    bool refused_ = false;
};

}  // namespace engine
