/*
 * Draws a frame in two steps that share Impl: DrawScene plans the world, uploads the instances,
 * draws the shadow map, then the scene, and DrawUi puts the sprites on top at the window's size.
 * The passes read the plan DrawScene built, so DrawUi and ReadPixels rely on an earlier DrawScene
 * for their size. On a measured frame each pass is timed between GPU finishes and then drawn again
 * into a counter for its fragments. Scene programs, shadow map and counting programs are made when
 * first needed, and programs that failed to build are not tried again.
 */
#include "platform/render/Renderer.h"

#include "platform/log/Log.h"
#include "platform/render/FramePlanner.h"
#include "platform/render/StillCasters.h"
#include "platform/render/UiSprites.h"
#include "platform/render/gl/GlMeshCache.h"
#include "platform/render/gl/GlDeviceName.h"
#include "platform/render/gl/GlFragmentCounter.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlSceneTarget.h"
#include "platform/render/gl/GlShadowMap.h"
#include "platform/render/gl/GlSpriteBuffer.h"
#include "platform/render/gl/GlTextureCache.h"
#include "platform/render/gl/GlUiAtlas.h"
#include "platform/render/gl/Shaders.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// Light that reaches every surface, lit or shadowed, and the share of the sun's light on top of it
// for a surface facing the sun; a scene without a light is drawn full-bright.
constexpr float kAmbient = 0.45f;
constexpr float kDirect = 0.65f;
constexpr GLint kTextureUnit = 0;
constexpr GLint kShadowUnit = 1;

// Uniforms of the mesh vertex shader, per program.
struct MeshUniforms {
    // A uniform the linked program lacks has location -1, and GL ignores writes to it. That lets
    // programs with different fragment shaders share this one struct.
    GLint viewProjection, shadowViewProjection, skinned, bones, lightDirection, eye;
    explicit MeshUniforms(const GlProgram& p)
        : viewProjection(p.Uniform("u_viewProjection")), shadowViewProjection(p.Uniform("u_shadowViewProjection")),
          skinned(p.Uniform("u_skinned")), bones(p.Uniform("u_bones")), lightDirection(p.Uniform("u_lightDirection")),
          eye(p.Uniform("u_eye")) {}
};

struct LitUniforms {
    GLint color, texture, lightColor, ambient, shadowMap, shadowTexel, fogColor, fogRange;
    explicit LitUniforms(const GlProgram& p)
        : color(p.Uniform("u_color")), texture(p.Uniform("u_texture")), lightColor(p.Uniform("u_lightColor")),
          ambient(p.Uniform("u_ambient")), shadowMap(p.Uniform("u_shadowMap")), shadowTexel(p.Uniform("u_shadowTexel")),
          fogColor(p.Uniform("u_fogColor")), fogRange(p.Uniform("u_fogRange")) {}
};

// A lit mesh program with its uniforms.
struct LitProgram {
    // The program has to stay the first member: members are built in declaration order, and the
    // two below look their locations up in it.
    GlProgram program;
    MeshUniforms mesh;
    LitUniforms surface;
    explicit LitProgram(GlProgram built) : program(std::move(built)), mesh(program), surface(program) {}
};

// The uniforms of the program a batch list is drawn with; no surface while counting.
struct MeshPass {
    const MeshUniforms& mesh;
    const LitUniforms* surface;
};

// Which of a list's batches are drawn.
enum class BatchFilter { All, StillCasters, MovingCasters, InLight, BesideLight };

// InLight and BesideLight split a list in two without overlap, so drawing it once with each covers
// every batch exactly once.
bool Passes(const DrawBatch& batch, BatchFilter filter) {
    switch (filter) {
        case BatchFilter::All: return true;
        case BatchFilter::StillCasters: return batch.stillCaster();
        case BatchFilter::MovingCasters: return batch.castsShadow && batch.moving;
        case BatchFilter::InLight: return batch.inLight;
        case BatchFilter::BesideLight: return !batch.inLight;
    }
    return false;
}

struct SkyUniforms {
    GLint bottom, top;
    explicit SkyUniforms(const GlProgram& p) : bottom(p.Uniform("u_bottom")), top(p.Uniform("u_top")) {}
};

// A sampler bound to a texture unit overrides the texture's own filter and wrap settings, so one
// texture can repeat on meshes and be clamped on sprites.
GLuint MakeSampler(GLint wrap) {
    GLuint sampler = 0;
    glGenSamplers(1, &sampler);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return sampler;
}

// "OpenGL ES 3.2 Mesa ..." and the like.
bool IsEs3(const char* version) {
    // The prefix is ten characters long, so version[10] is the major version's digit: '3' for
    // "OpenGL ES 3.2". A string that ends right after the prefix has its terminator there and is
    // turned down.
    const char* prefix = "OpenGL ES ";
    return version && std::strncmp(version, prefix, std::strlen(prefix)) == 0 && version[10] >= '3' &&
           version[10] <= '9';
}

// With a buffer bound, GL takes the pointer argument of an attribute as a byte offset into that
// buffer.
const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// A side of the frame at the scene's scale, at least one pixel.
int Scaled(int pixels, float scale) {
    // Half of 1080 gives 540, and a quarter of one pixel rounds to 0 and is raised to 1, since
    // buffers need a size. A scale above 1 is clamped, so the scene is not drawn larger than the
    // window.
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(pixels) * std::clamp(scale, 0.0f, 1.0f))));
}

}  // namespace

// The programs of the 3D scene, built for the first frame with a camera: a start on a screen of UI
// only (the loading screen) need not wait for their compiles. The lit program comes without
// shadow lookups (the backdrop, frames without shadows), with one tap and with four.
struct ScenePrograms {
    LitProgram unshadowed, hardShadowed, softShadowed;
    GlProgram depth, sky;
    MeshUniforms depthMesh;
    SkyUniforms skyColors;

    // Null, with the error logged, when a shader does not build.
    static std::unique_ptr<ScenePrograms> Build() {
        std::string error;
        // The string LitFragment returns lives until the end of the full expression, so its
        // c_str() stays valid throughout the Build call.
        const auto lit = [&error](const char* name, int taps) {
            return GlProgram::Build(name, shaders::kMeshVertex, shaders::LitFragment(taps).c_str(), &error);
        };
        GlProgram unshadowed = lit("lit", 0);
        GlProgram hard = lit("lit, hard shadows", 1);
        GlProgram soft = lit("lit, soft shadows", 4);
        GlProgram depth = GlProgram::Build("shadow depth", shaders::kMeshVertex, shaders::kDepthFragment, &error);
        GlProgram sky = GlProgram::Build("sky", shaders::kSkyVertex, shaders::kSkyFragment, &error);
        // Tested after all five builds, so one run logs every shader that fails, not just the
        // first.
        if (!unshadowed || !hard || !soft || !depth || !sky) return nullptr;
        // The constructor is private, out of std::make_unique's reach.
        return std::unique_ptr<ScenePrograms>(new ScenePrograms(std::move(unshadowed), std::move(hard), std::move(soft),
                                                                std::move(depth), std::move(sky)));
    }

    // Callers compare the result's address with unshadowed, so this hands out references to the
    // members, not copies.
    const LitProgram& Scene(bool shadows, bool soft) const {
        if (!shadows) return unshadowed;
        return soft ? softShadowed : hardShadowed;
    }

private:
    ScenePrograms(GlProgram unshadowedProgram, GlProgram hardProgram, GlProgram softProgram, GlProgram depthProgram,
                  GlProgram skyProgram)
        : unshadowed(std::move(unshadowedProgram)), hardShadowed(std::move(hardProgram)),
          softShadowed(std::move(softProgram)), depth(std::move(depthProgram)), sky(std::move(skyProgram)),
          depthMesh(depth), skyColors(sky) {}
};

// The programs of a measured frame's counted overdraw view, built for the first measured frame.
struct CountPrograms {
    // The vertex shaders are those of the real passes, so the counted triangles land on the same
    // pixels; the fragment shader is shared by all three. As in LitProgram, the programs come
    // before the locations read from them.
    GlProgram mesh, sky, sprite;
    MeshUniforms meshUniforms;
    GLint spriteMatrix;

    // Null, with the error logged, when a shader does not build.
    static std::unique_ptr<CountPrograms> Build() {
        std::string error;
        GlProgram mesh = GlProgram::Build("mesh count", shaders::kMeshVertex, shaders::kCountFragment, &error);
        GlProgram sky = GlProgram::Build("sky count", shaders::kSkyVertex, shaders::kCountFragment, &error);
        GlProgram sprite = GlProgram::Build("sprite count", shaders::kSpriteVertex, shaders::kCountFragment, &error);
        if (!mesh || !sky || !sprite) return nullptr;
        return std::unique_ptr<CountPrograms>(new CountPrograms(std::move(mesh), std::move(sky), std::move(sprite)));
    }

private:
    CountPrograms(GlProgram meshProgram, GlProgram skyProgram, GlProgram spriteProgram)
        : mesh(std::move(meshProgram)), sky(std::move(skyProgram)), sprite(std::move(spriteProgram)),
          meshUniforms(mesh), spriteMatrix(sprite.Uniform("u_matrix")) {}
};

// Holds the renderer's state between calls. Declaration order matters to the constructor:
// instanceBuffer has to exist before meshes takes it, and deviceName before autoSamples is chosen
// from it.
struct Renderer::Impl {
    explicit Impl(GlProgram spriteProgram)
        : sprite(std::move(spriteProgram)), spriteMatrix(sprite.Uniform("u_matrix")),
          spriteTexture(sprite.Uniform("u_texture")), instanceBuffer(MakeBuffer()), meshes(instanceBuffer),
          repeatSampler(MakeSampler(GL_REPEAT)), clampSampler(MakeSampler(GL_CLAMP_TO_EDGE)),
          deviceName(GlDeviceName()), autoSamples(ChooseAutoSamples(deviceName)) {}

    ~Impl() {
        glDeleteBuffers(1, &instanceBuffer);
        glDeleteSamplers(1, &repeatSampler);
        glDeleteSamplers(1, &clampSampler);
    }

    // Logs the automatic choice once, at construction; a sample count set in the quality overrides
    // it in DrawScene.
    static GLint ChooseAutoSamples(const std::string& name) {
        const GLint samples = GlSceneTarget::AutoSamples(name);
        Log::Info("render: {} on \"{}\"", samples > 0 ? fmt::format("{}x multisampling", samples)
                                                       : std::string("no multisampling (software renderer)"),
                  name);
        return samples;
    }

    static GLuint MakeBuffer() {
        GLuint buffer = 0;
        glGenBuffers(1, &buffer);
        return buffer;
    }

    // Built on first use; null once they failed to build (the scene then shows its clear colour).
    const ScenePrograms* Programs() {
        // The flag keeps a failed build from being compiled and logged again on every frame.
        if (!scenePrograms && !sceneProgramsFailed) {
            scenePrograms = ScenePrograms::Build();
            sceneProgramsFailed = !scenePrograms;
        }
        return scenePrograms.get();
    }
    // Made for the first shadowed frame (its depth textures are the largest allocation here),
    // and made again at another size; a new map holds no casters yet.
    const GlShadowMap& ShadowMap() {
        if (!shadowMap || shadowMap->size() != quality.shadowMapSize) {
            // The old map goes first, so the depth textures of both sizes are not held at once.
            // The records of its casters go with it, as they describe texels that no longer exist.
            shadowMap.reset();
            shadowMap = std::make_unique<GlShadowMap>(quality.shadowMapSize);
            stillCasters = {};
            lastMovingCasters.clear();
        }
        return *shadowMap;
    }

    // Runs one pass of the frame, tallied under `pass`: on a measured frame timed until the GPU
    // finished it, while counting followed by taking its fragments.
    template <typename Draw>
    void RunPass(RenderPass pass, Draw draw) {
        // Tally books the draws under currentPass, so it is set before any of them run.
        currentPass = pass;
        // Tested before measuring, because measuring is still true during the counted redraw; the
        // other order would time the passes a second time.
        if (counting) {
            draw();
            stats.pass(pass).fragments += counter.Take();
            return;
        }
        if (!measuring) {
            draw();
            return;
        }
        // Waits for work queued earlier, which would otherwise be charged to this pass. The second
        // glFinish makes the clock include the GPU's work and not just the submission of commands.
        glFinish();
        const auto start = std::chrono::steady_clock::now();
        draw();
        glFinish();
        stats.pass(pass).seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    void Tally(int drawCalls, int triangles);
    // Alpha blending, or none; while counting always additive.
    void Blend(bool alpha) const;
    // Binds the counting framebuffer and counts from here on; false when counting cannot be had.
    bool StartCounting(int countWidth, int countHeight);
    void CountScene(const ScenePrograms& programs, bool shadows, int sceneWidth, int sceneHeight);

    void DrawShadowMap(const ScenePrograms& programs);
    void DrawShadowCasters(const ScenePrograms& programs, BatchFilter casters);
    void DrawScenePasses(const ScenePrograms& programs, bool shadows);
    MeshPass UseLit(const LitProgram& lit) const;
    void SetLitUniforms(const LitUniforms& surface) const;
    void DrawSky(const ScenePrograms& programs);
    void DrawMeshes(const std::vector<DrawBatch>& batches, const MeshPass& pass, BatchFilter filter);
    void DrawLit(const std::vector<DrawBatch>& batches, const LitProgram& lit, const ScenePrograms& programs);
    void DrawSprites(const SpriteBatch& batch, const Matrix4x4& matrix, GLuint sampler);
    void DrawUiSprites();

    GlProgram sprite;
    GLint spriteMatrix, spriteTexture;
    std::unique_ptr<ScenePrograms> scenePrograms;
    bool sceneProgramsFailed = false;
    GLuint instanceBuffer;
    GlMeshCache meshes;
    GlTextureCache textures;
    GlUiAtlas uiAtlas;
    std::unique_ptr<GlShadowMap> shadowMap;
    StillCasters stillCasters;  // whose depth the shadow map's still map holds
    bool stillCastersDrawn = false;  // this frame
    // Where the frame's shadow map differs from the still casters' map.
    std::vector<TexelRect> lastMovingCasters;
    GlSpriteBuffer sprites;
    GlSceneTarget sceneTarget;
    RenderQuality quality;
    GLuint repeatSampler, clampSampler;
    std::string deviceName;
    GLint autoSamples;

    FramePlanner planner;
    // Rebuilt by each DrawScene and read by the passes, the counted redraw included; batches refer
    // to its instances and bones by index.
    FramePlan plan;
    SpriteBatch ui;
    RenderStats stats;
    // The window's size as given to the last DrawScene, not the scaled scene's. It stays zero
    // until then, and ReadPixels returns an empty image.
    int width = 0;
    int height = 0;

    // Set by MeasureNextFrame and cleared at the end of DrawUi, so it spans one scene and the UI
    // drawn after it.
    bool measuring = false;  // this frame's passes are timed, then counted
    bool counting = false;   // drawing the counted overdraw view
    RenderPass currentPass = RenderPass::Opaque;
    std::unique_ptr<CountPrograms> countPrograms;
    bool countProgramsFailed = false;
    GlFragmentCounter counter;
};

static_assert(RenderQuality{}.shadowMapSize == FramePlanner::kShadowMapSize, "the full picture's shadow map");

// The strings must stay in the order of RenderPass's values, which index the table.
const char* RenderPassName(RenderPass pass) {
    static constexpr const char* kNames[kRenderPassCount] = {"shadow map", "opaque",    "backdrop",
                                                             "transparent", "particles", "UI"};
    return kNames[static_cast<size_t>(pass)];
}

// Needs a current context, without which glGetString returns null. On failure *error is filled and
// the result is null. Only the sprite program is built here, enough to draw UI before any scene.
std::unique_ptr<Renderer> Renderer::Create(std::string* error) {
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (!IsEs3(version)) {
        *error = version ? fmt::format("render: needs OpenGL ES 3.0, the context is \"{}\"", version)
                         : std::string("render: no current OpenGL ES context");
        return nullptr;
    }
    GlProgram sprite = GlProgram::Build("sprite", shaders::kSpriteVertex, shaders::kSpriteFragment, error);
    if (!sprite) return nullptr;
    return std::unique_ptr<Renderer>(new Renderer(std::make_unique<Impl>(std::move(sprite))));
}

Renderer::Renderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here, where Impl is a complete type, as the unique_ptr needs it to be for deletion.
Renderer::~Renderer() = default;

const RenderStats& Renderer::stats() const { return impl_->stats; }

// Nothing is rebuilt at once: the next DrawScene compares the shadow map and scene buffers with
// the new settings and remakes what no longer fits.
void Renderer::SetQuality(const RenderQuality& quality) { impl_->quality = quality; }

void Renderer::MeasureNextFrame() { impl_->measuring = true; }

const std::string& Renderer::deviceName() const { return impl_->deviceName; }

bool Renderer::softwareRasteriser() const { return GlSceneTarget::IsSoftware(impl_->deviceName); }

// Resets the stats, so figures for a whole frame, UI included, are ready after the DrawUi that
// follows. Without a camera, or when the scene programs fail to build, the frame is just the clear
// colour.
void Renderer::DrawScene(World& world, int width, int height) {
    Impl& r = *impl_;
    r.stats = {};
    r.width = width;
    r.height = height;
    r.meshes.DropExpired();
    r.textures.DropExpired();
    r.planner.SetShadowMapSize(r.quality.shadowMapSize);
    r.planner.Build(world, r.plan);
    const FramePlan& plan = r.plan;

    // All the frame's model matrices go up in one upload; each batch later points its attributes
    // at its own stretch of them.
    glBindBuffer(GL_ARRAY_BUFFER, r.instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(plan.instances.size() * sizeof(Matrix4x4)),
                 plan.instances.data(), GL_STREAM_DRAW);
    const ScenePrograms* programs = plan.hasCamera ? r.Programs() : nullptr;
    r.stats.scene = programs != nullptr;
    // The order of the tests keeps ShadowMap() from allocating depth textures for a frame that has
    // no use for them.
    const bool shadows = programs && plan.light.shadows && r.quality.shadows && r.ShadowMap().usable();
    if (shadows) {
        r.RunPass(RenderPass::Shadow, [&r, programs] { r.DrawShadowMap(*programs); });
    }

    const GLint samples = r.quality.samples == RenderQuality::kAutoSamples ? r.autoSamples : r.quality.samples;
    int sceneWidth = Scaled(width, r.quality.sceneScale);
    int sceneHeight = Scaled(height, r.quality.sceneScale);
    const bool offscreen = r.sceneTarget.Begin(sceneWidth, sceneHeight, width, height, samples);
    // A refused target falls back to the window at full size, even if the quality asked for a
    // smaller scene; keeping the scaled size would fill just a corner of it.
    if (!offscreen) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        sceneWidth = width;
        sceneHeight = height;
    }
    glViewport(0, 0, sceneWidth, sceneHeight);
    glClearColor(plan.clearColor.r, plan.clearColor.g, plan.clearColor.b, 1.0f);
    // glClear leaves the depth buffer alone while depth writes are masked off.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (programs) r.DrawScenePasses(*programs, shadows);
    if (offscreen) r.sceneTarget.Resolve();
    // Counting follows the timed passes and uses the size they were drawn at, so the fragment
    // counts belong to the times.
    if (programs && r.measuring) r.CountScene(*programs, shadows, sceneWidth, sceneHeight);
}

void Renderer::Impl::Tally(int drawCalls, int triangles) {
    // The counted view repeats draws already tallied, which would double the numbers.
    if (counting) return;
    stats.drawCalls += drawCalls;
    stats.triangles += triangles;
    stats.pass(currentPass).drawCalls += drawCalls;
    stats.pass(currentPass).triangles += triangles;
}

// While counting, each fragment adds to what its pixel holds, whatever the pass asked for. The
// separate alpha factors keep an opaque background opaque: alpha 0.5 over 1.0 gives 0.5 + 1.0 ×
// 0.5 = 1.0, where the colour factors would give 0.25 + 0.5 = 0.75.
void Renderer::Impl::Blend(bool alpha) const {
    if (counting) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE);
    } else if (alpha) {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
}

bool Renderer::Impl::StartCounting(int countWidth, int countHeight) {
    // As with the scene programs, a failed build is remembered and not repeated on the next
    // measured frame.
    if (!countPrograms && !countProgramsFailed) {
        countPrograms = CountPrograms::Build();
        countProgramsFailed = !countPrograms;
    }
    counting = countPrograms && counter.Begin(countWidth, countHeight);
    return counting;
}

// Repeats the passes the frame just drew, each into a counter of the size it was drawn at. Still
// casters are counted only if this frame redrew them. Clearing the flag at the end returns Blend,
// Tally and UseLit to normal drawing.
void Renderer::Impl::CountScene(const ScenePrograms& programs, bool shadows, int sceneWidth, int sceneHeight) {
    if (shadows && StartCounting(shadowMap->size(), shadowMap->size())) {
        RunPass(RenderPass::Shadow, [this, &programs] {
            if (stillCastersDrawn) DrawShadowCasters(programs, BatchFilter::StillCasters);
            DrawShadowCasters(programs, BatchFilter::MovingCasters);
        });
    }
    if (StartCounting(sceneWidth, sceneHeight)) DrawScenePasses(programs, shadows);
    counting = false;
}

void Renderer::Impl::DrawScenePasses(const ScenePrograms& programs, bool shadows) {
    const LitProgram& scene = programs.Scene(shadows, quality.softShadows);
    glEnable(GL_DEPTH_TEST);
    // The sky lies at the far plane, level with the cleared depth, so a strict less-than test
    // would reject it.
    glDepthFunc(GL_LEQUAL);
    Blend(false);
    RunPass(RenderPass::Opaque, [&] { DrawLit(plan.opaqueInView, scene, programs); });
    // Behind the nearer surfaces: most of the backdrop's and the sky's pixels fail the depth test
    // before they are shaded.
    const LitProgram& backdrop = quality.backdropShadows ? scene : programs.unshadowed;
    RunPass(RenderPass::Backdrop, [&] {
        DrawLit(plan.backdrop, backdrop, programs);
        if (plan.sky) DrawSky(programs);
    });

    Blend(true);
    // Transparent surfaces and particles are still hidden by nearer opaque ones, but write no
    // depth that would cut off others blended after them.
    glDepthMask(GL_FALSE);
    // One program and one run over the list keep its order, which matters to blending; splitting
    // it as DrawLit does would reorder the batches.
    RunPass(RenderPass::Transparent, [&] { DrawMeshes(plan.transparent, UseLit(scene), BatchFilter::All); });
    RunPass(RenderPass::Particles, [&] { DrawSprites(plan.effects, plan.viewProjection, clampSampler); });
    // Switched back on for whatever clears or draws depth next.
    glDepthMask(GL_TRUE);
}

// The batches beside the light's square without the shadow lookups that could only find it clear.
void Renderer::Impl::DrawLit(const std::vector<DrawBatch>& batches, const LitProgram& lit, const ScenePrograms& programs) {
    // With the unshadowed program chosen, both halves would use the same shader, so one run over
    // the list does.
    if (&lit == &programs.unshadowed) {
        DrawMeshes(batches, UseLit(lit), BatchFilter::All);
        return;
    }
    DrawMeshes(batches, UseLit(lit), BatchFilter::InLight);
    DrawMeshes(batches, UseLit(programs.unshadowed), BatchFilter::BesideLight);
}

// Makes the lit program (while counting the counting one) current with the frame's uniforms.
MeshPass Renderer::Impl::UseLit(const LitProgram& lit) const {
    // The result refers to uniforms inside the scene or counting programs and must not outlive
    // them. While counting it has no surface, which tells DrawMeshes to leave colours and textures
    // alone.
    const MeshUniforms& mesh = counting ? countPrograms->meshUniforms : lit.mesh;
    glUseProgram(counting ? countPrograms->mesh.id() : lit.program.id());
    glUniformMatrix4fv(mesh.viewProjection, 1, GL_FALSE, plan.viewProjection.data());
    glUniformMatrix4fv(mesh.shadowViewProjection, 1, GL_FALSE, plan.light.shadowViewProjection.data());
    const Vector3 d = plan.light.direction;
    glUniform3f(mesh.lightDirection, d.x, d.y, d.z);
    glUniform3f(mesh.eye, plan.eye.x, plan.eye.y, plan.eye.z);
    if (counting) return {mesh, nullptr};
    SetLitUniforms(lit.surface);
    return {mesh, &lit.surface};
}

// Without a light the sun turns black and the ambient term becomes 1, which is the full-bright
// case. A white light is passed on as 0.65 per channel beside an ambient of 0.45.
void Renderer::Impl::SetLitUniforms(const LitUniforms& litSurface) const {
    const Color sun = plan.light.present ? plan.light.color : Color::black();
    glUniform3f(litSurface.lightColor, sun.r * kDirect, sun.g * kDirect, sun.b * kDirect);
    glUniform1f(litSurface.ambient, plan.light.present ? kAmbient : 1.0f);
    // One texel's width in texture coordinates: a 1024 map gives 1/1024, about 0.00098. It is zero
    // while no map has been made.
    const float texel = shadowMap ? 1.0f / static_cast<float>(shadowMap->size()) : 0.0f;
    glUniform2f(litSurface.shadowTexel, texel, texel);
    glUniform3f(litSurface.fogColor, plan.clearColor.r, plan.clearColor.g, plan.clearColor.b);
    const SceneFog fog = quality.fog ? plan.fog : SceneFog{};
    glUniform2f(litSurface.fogRange, fog.start, fog.end);
    glUniform1i(litSurface.texture, kTextureUnit);
    glUniform1i(litSurface.shadowMap, kShadowUnit);
    // Leaves the shadow unit active, so DrawMeshes selects the surface unit again before it binds
    // textures.
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, shadowMap ? shadowMap->texture() : 0);
    glBindSampler(kTextureUnit, repeatSampler);
}

// At the far plane, with the depth test on and depth writes off.
void Renderer::Impl::DrawSky(const ScenePrograms& programs) {
    // The caller has depth writes on for the backdrop, so they are restored before returning.
    glDepthMask(GL_FALSE);
    if (counting) {
        glUseProgram(countPrograms->sky.id());
    } else {
        glUseProgram(programs.sky.id());
        glUniform3f(programs.skyColors.bottom, plan.clearColor.r, plan.clearColor.g, plan.clearColor.b);
        glUniform3f(programs.skyColors.top, plan.skyTop.r, plan.skyTop.g, plan.skyTop.b);
    }
    glBindVertexArray(0);
    // One triangle drawn without any vertex arrays; the vertex shader is given nothing but vertex
    // indices.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
    Tally(1, 1);
}

// The still casters are drawn again only when they or the light's square changed.
void Renderer::Impl::DrawShadowMap(const ScenePrograms& programs) {
    stillCastersDrawn = !stillCasters.Same(plan);
    if (stillCastersDrawn) {
        shadowMap->BeginStill();
        DrawShadowCasters(programs, BatchFilter::StillCasters);
        stillCasters.Keep(plan);
        // After a redraw the whole frame map is out of date, so a single rectangle covering
        // everything replaces the old areas.
        lastMovingCasters.assign(1, {0, 0, shadowMap->size(), shadowMap->size()});
    }
    // Copied area by area, so two casters far apart do not drag along the texels between them; the
    // draw below uses one rectangle around them all.
    for (const TexelRect& area : lastMovingCasters) shadowMap->Restore(area);
    TexelRect moving;
    for (const TexelRect& area : plan.light.movingCasters) moving = moving.United(area);
    shadowMap->BeginFrame(moving);
    if (!moving.empty()) DrawShadowCasters(programs, BatchFilter::MovingCasters);
    shadowMap->End();
    lastMovingCasters = plan.light.movingCasters;
    stats.stillShadowCastersDrawn = stillCastersDrawn;
}

// Into the bound framebuffer: the shadow map, or the counter.
void Renderer::Impl::DrawShadowCasters(const ScenePrograms& programs, BatchFilter casters) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    Blend(false);
    // Pushes the stored depth away from the light, more on steep slopes, so that a surface does
    // not shadow itself through rounding.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);
    glUseProgram(counting ? countPrograms->mesh.id() : programs.depth.id());
    // The depth program shares the mesh vertex shader, so the light's matrix simply takes the
    // place of the camera's below.
    const MeshUniforms& mesh = counting ? countPrograms->meshUniforms : programs.depthMesh;
    glUniformMatrix4fv(mesh.viewProjection, 1, GL_FALSE, plan.light.shadowViewProjection.data());
    // The moving ones come from the light's own list, which leaves out those outside its square.
    DrawMeshes(casters == BatchFilter::MovingCasters ? plan.movingInLight : plan.opaque, {mesh, nullptr}, casters);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

// Expects the program that pass belongs to to be current already. Batches the filter rejects, or
// whose mesh has no GPU copy, are skipped and not tallied.
void Renderer::Impl::DrawMeshes(const std::vector<DrawBatch>& batches, const MeshPass& pass, BatchFilter filter) {
    const MeshUniforms& uniforms = pass.mesh;
    const LitUniforms* surface = pass.surface;
    if (surface) glActiveTexture(GL_TEXTURE0 + kTextureUnit);
    for (const DrawBatch& batch : batches) {
        if (!Passes(batch, filter)) continue;
        const GlMesh* mesh = meshes.Get(batch.mesh);
        if (!mesh) continue;
        glUniform1i(uniforms.skinned, batch.boneCount > 0 ? 1 : 0);
        if (batch.boneCount > 0) {
            glUniformMatrix4fv(uniforms.bones, batch.boneCount, GL_FALSE,
                               plan.bones[static_cast<size_t>(batch.firstBone)].data());
        }
        // The material is read only when there is a surface to shade; depth and counting passes do
        // not touch it.
        if (surface) {
            const Color& c = batch.material->color;
            glUniform4f(surface->color, c.r, c.g, c.b, c.a);
            glBindTexture(GL_TEXTURE_2D, textures.Get(batch.material->mainTexture));
        }
        glBindVertexArray(mesh->vertexArray);
        // glVertexAttribPointer records the buffer bound at that moment, so the instance buffer
        // has to be bound before the loop.
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        // GLES 3 has no draw call that takes a first instance, so the attributes are pointed at it
        // instead. With 64-byte matrices, firstInstance 10 starts at byte 640 and its four columns
        // at 640, 656, 672 and 688, each in an attribute location of its own.
        const size_t base = static_cast<size_t>(batch.firstInstance) * sizeof(Matrix4x4);
        for (GLuint column = 0; column < 4; ++column) {
            glVertexAttribPointer(shaders::kModel + column, 4, GL_FLOAT, GL_FALSE, sizeof(Matrix4x4),
                                  Offset(base + column * 4 * sizeof(float)));
        }
        glDrawElementsInstanced(GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_INT, nullptr, batch.instanceCount);
        // 36 indices drawn for 5 instances count as 12 × 5 = 60 triangles.
        Tally(1, mesh->indexCount / 3 * batch.instanceCount);
    }
    // Index buffer bindings are stored in the bound vertex array, so leaving a mesh's array bound
    // would let a later binding alter it.
    glBindVertexArray(0);
}

// Serves both the particles, with the camera's matrix, and the UI, with a flat one. Blending and
// depth state are the caller's to set.
void Renderer::Impl::DrawSprites(const SpriteBatch& batch, const Matrix4x4& matrix, GLuint sampler) {
    if (batch.runs().empty()) return;
    if (counting) {
        glUseProgram(countPrograms->sprite.id());
        glUniformMatrix4fv(countPrograms->spriteMatrix, 1, GL_FALSE, matrix.data());
    } else {
        glUseProgram(sprite.id());
        glUniformMatrix4fv(spriteMatrix, 1, GL_FALSE, matrix.data());
        glUniform1i(spriteTexture, kTextureUnit);
    }
    glActiveTexture(GL_TEXTURE0 + kTextureUnit);
    glBindSampler(kTextureUnit, sampler);
    const int drawCalls = sprites.Draw(batch, [&](const TexturePtr& t) {
        // The layout's texture merely stands for the atlas in the batch, so it is swapped for the
        // atlas's GL texture; others come from the cache.
        glBindTexture(GL_TEXTURE_2D, t == uiAtlas.layout().texture() ? uiAtlas.id() : textures.Get(t));
    });
    Tally(drawCalls, batch.quadCount() * 2);
}

void Renderer::Impl::DrawUiSprites() {
    // Without a depth test the sprites cover each other in the order they are drawn.
    glDisable(GL_DEPTH_TEST);
    Blend(true);
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    DrawSprites(ui, Matrix4x4::Orthographic(0, w, h, 0, -1, 1), uiAtlas.sampler());
}

void Renderer::DrawUi(const UiDrawList& list) {
    Impl& r = *impl_;
    r.ui.Clear();
    // Comes before the quads are appended, because the layout can map a texture to its slot only
    // once it has been placed.
    r.uiAtlas.Update(list);
    AppendUiQuads(r.ui, list, &r.uiAtlas.layout());
    if (!r.ui.runs().empty()) {
        // The counted scene may have left another framebuffer and viewport in place, and a scaled
        // scene a smaller viewport.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, r.width, r.height);
        r.RunPass(RenderPass::Ui, [&r] { r.DrawUiSprites(); });
        if (r.measuring && r.StartCounting(r.width, r.height)) {
            r.RunPass(RenderPass::Ui, [&r] { r.DrawUiSprites(); });
            r.counting = false;
        }
    }
    // Outside the test for an empty UI, so a measured frame without sprites ends its measurement
    // as well.
    r.measuring = false;
}

PixelImage Renderer::ReadPixels() const {
    const Impl& r = *impl_;
    PixelImage image{r.width, r.height, std::vector<std::uint8_t>(static_cast<size_t>(r.width) * r.height * 4)};
    // A zero width or height leaves no first element to take the address of below.
    if (image.rgba.empty()) return image;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Rows are packed without padding, whatever alignment was set before, to match the row size
    // used in the copy.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    std::vector<std::uint8_t> bottomUp(image.rgba.size());
    glReadPixels(0, 0, r.width, r.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    const size_t row = static_cast<size_t>(r.width) * 4;
    for (int y = 0; y < r.height; ++y) {
        // GL returns the bottom row first and the image starts at the top: at a height of 3, row 0
        // is copied from row 2 and row 2 from row 0.
        std::memcpy(&image.rgba[static_cast<size_t>(y) * row], &bottomUp[static_cast<size_t>(r.height - 1 - y) * row], row);
    }
    // The window is opaque whatever alpha the blending left behind.
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

}  // namespace engine
