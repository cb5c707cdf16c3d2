#pragma once
// One frame of the 3D scene as the GPU will draw it, built on the CPU without touching GL:
// the view, the light, and the renderers gathered into batches.
#include "platform/render/Material.h"
#include "platform/render/Matrix4x4.h"
#include "platform/render/Mesh.h"
#include "platform/render/SpriteBatch.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

// Instances of one mesh with one material, or one skinned renderer.
struct DrawBatch {
    MeshPtr mesh;
    MaterialPtr material;
    int firstInstance = 0;  // model matrices in FramePlan::instances
    int instanceCount = 0;
    int firstBone = 0;      // skinned: its bone matrices in FramePlan::bones
    int boneCount = 0;      // 0: not skinned
    bool castsShadow = false;
    // Skinned, or one of its renderers moved since the frame before. The shadow map keeps the
    // depth of the casters that stand still.
    bool moving = false;
    // The light's square reaches across it. Beside the square every shadow lookup lands on the
    // map's clear border, so it is drawn without them.
    bool inLight = true;

    bool stillCaster() const { return castsShadow && !moving; }
};

// Texels [x0, x1) × [y0, y1) of the shadow map.
struct TexelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
    TexelRect United(const TexelRect& o) const {
        if (empty()) return o;
        if (o.empty()) return *this;
        return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
    }
};

struct SceneLight {
    bool present = false;        // without a light the scene is drawn full-bright
    Vector3 direction{0, -1, 0};  // the way the light travels
    Color color = Color::white();  // colour × intensity
    bool shadows = false;
    Matrix4x4 shadowViewProjection;
    // Changes whenever the still casters' depth in the shadow map would: their meshes, their
    // places or the light's projection. The renderer keeps that depth while it holds.
    std::uint64_t stillCastersKey = 0;
    int shadowMapSize = 0;  // texels per side of the map the light's square was fitted to
    // Where each moving caster falls in the shadow map, with a texel to spare.
    std::vector<TexelRect> movingCasters;
};

// Fog into the clear colour by distance from the eye; off while end is not past start.
struct SceneFog {
    float start = 0;
    float end = 0;
    bool on() const { return end > start; }
};

struct FramePlan {
    bool hasCamera = false;
    Color clearColor = Color::black();
    bool sky = false;               // a gradient behind the scene, from clearColor at the bottom
    Color skyTop = Color::black();  // to this at the top
    Vector3 eye;
    SceneFog fog;
    Matrix4x4 viewProjection;
    SceneLight light;
    std::vector<Matrix4x4> instances;
    std::vector<Matrix4x4> bones;
    std::vector<DrawBatch> opaque;        // grouped by mesh, material and shadow casting; the light's view
    std::vector<DrawBatch> opaqueInView;  // of those, the instances the camera may see, near to far
    std::vector<DrawBatch> movingInLight;  // of those, the moving casters the light's square may hold
    std::vector<DrawBatch> backdrop;      // opaque far scenery in the camera's view, near to far
    std::vector<DrawBatch> transparent;   // in the camera's view, back to front
    SpriteBatch effects;                 // line strips and particles, world space

    void Clear();
    // Draw calls the plan takes at most: shadow casters (when shadows are on; the still ones only
    // on a frame that draws them again), opaque in view, backdrop, the sky, transparent, effects.
    int DrawCallCount() const;
};

}  // namespace engine
