#pragma once
// Draws a world's scene, then the UI, with OpenGL ES 3.0 into the current context's framebuffer.
// GPU copies of meshes and textures are made on first use and remade when their version changes.
#include "platform/render/PixelImage.h"
#include "platform/ui/UiDrawList.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class World;

// A frame's passes in the order they are drawn. The backdrop is the far scenery and the sky;
// particles are the line strips and particles.
enum class RenderPass { Shadow, Opaque, Backdrop, Transparent, Particles, Ui };
inline constexpr int kRenderPassCount = 6;
const char* RenderPassName(RenderPass pass);

struct PassStats {
    int drawCalls = 0;
    int triangles = 0;
    // Of a measured frame only (Renderer::MeasureNextFrame): the fragments shaded, and the CPU
    // time from the pass's first call until the GPU finished it.
    std::int64_t fragments = 0;
    double seconds = 0;
};

// Counts for the frame drawn since the last DrawScene.
struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    bool scene = false;  // a camera's view was drawn (not only a clear colour)
    // The shadow map's still casters were drawn again, not kept from an earlier frame.
    bool stillShadowCastersDrawn = false;
    std::array<PassStats, kRenderPassCount> passes{};

    PassStats& pass(RenderPass p) { return passes[static_cast<size_t>(p)]; }
    const PassStats& pass(RenderPass p) const { return passes[static_cast<size_t>(p)]; }
};

// The costlier image effects, all on by default; the benchmarks turn them off to weigh them.
struct RenderQuality {
    static constexpr int kAutoSamples = -1;
    // Multisampling of the scene, as far as the context allows; 0: off. kAutoSamples: 4 on a GPU,
    // off on a software renderer, where it would cost several times the frame.
    int samples = kAutoSamples;
    bool softShadows = true;   // four filtered shadow taps instead of one
    bool fog = true;           // the cameras' distance fog
    bool shadows = true;       // the main light's shadows, where its scene data casts them
    bool backdropShadows = true;  // shadows on the backdrop as well as on the scene
    int shadowMapSize = 2048;     // texels per side
    // The 3D scene's share of the frame's pixels per side, in (0, 1]; below 1 it is drawn smaller
    // and scaled up, while the UI keeps the frame's full resolution.
    float sceneScale = 1.0f;
};

class Renderer {
public:
    // Needs a current OpenGL ES 3.0 context; null with *error set without one or when the UI's
    // shader does not build (its info log is logged). The scene's shaders are built for the first
    // frame with a camera; should one not build, that is logged and the scene shows its clear colour.
    static std::unique_ptr<Renderer> Create(std::string* error);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Starts a frame of width × height pixels: the world's main camera view (shadow pass, sky,
    // opaque, transparent back to front, line strips and particles), or black without a camera.
    void DrawScene(World& world, int width, int height);
    // Over whatever is drawn, in the list's order.
    void DrawUi(const UiDrawList& list);
    void SetQuality(const RenderQuality& quality);
    // For benchmarks: the next DrawScene and DrawUi wait for the GPU after each pass to time it,
    // then draw each pass again counting its fragments (off screen: the picture is unchanged).
    void MeasureNextFrame();
    const RenderStats& stats() const;
    // The GPU as the driver names it (in a browser the unmasked name where it tells it), and
    // whether that is a software rasteriser, which pays for every pixel on the CPU.
    const std::string& deviceName() const;
    bool softwareRasteriser() const;
    // The frame drawn so far.
    PixelImage ReadPixels() const;

private:
    struct Impl;
    explicit Renderer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
