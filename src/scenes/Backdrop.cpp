#include "scenes/Backdrop.h"

#include "platform/render/Renderers.h"
#include "platform/scene/Component.h"
#include "scenes/art/PrimitiveMeshes.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Vector3;

// Below the apron's top, so the three ground levels never fight for pixels.
constexpr float kTerrainHeight = -0.12f;
constexpr float kTerrainSize = 60.0f;
// The ring: far enough that no runner reaches it, near enough that the play camera's top edge
// (which looks about ten units ahead) lands on it.
constexpr int kTowers = 36;
constexpr float kRingNear = 8.5f;
constexpr float kRingFar = 13.0f;
constexpr int kHills = 14;
constexpr float kHillRing = 15.5f;
constexpr float kTextureTile = 0.5f;

// What crowns a skyline's blocks: one shared mesh and material, so a theme adds one batch at most.
enum class Crown { None, Roof, Light };

struct SkylineStyle {
    const char* name;
    float low, high;  // block heights
    float thin, wide; // block footprints
    Crown crown;
    engine::Color crownColor;
};

// In the themes' order. Terracotta: low houses under tiled roofs; concrete: blocky towers;
// sandstone: broad flat-topped mesas; neon: tall slim towers with lit tops.
constexpr SkylineStyle kStyles[] = {
    {"terracotta", 0.9f, 2.0f, 1.1f, 2.0f, Crown::Roof, {0.72f, 0.3f, 0.2f}},
    {"concrete", 1.2f, 4.5f, 0.9f, 2.4f, Crown::None, {}},
    {"sandstone", 0.7f, 1.8f, 2.6f, 4.8f, Crown::None, {}},
    {"neon", 3.5f, 7.5f, 0.7f, 1.4f, Crown::Light, {1.6f, 0.45f, 1.7f}},
};
constexpr size_t kConcrete = 1;

// A small fixed sequence in [0, 1): the skyline is the same in every run.
class Scatter {
public:
    float Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
    }
    float Between(float low, float high) { return low + (high - low) * Next(); }

private:
    unsigned state_ = 0x5eedu;
};

GameObject* Part(std::string name, engine::Transform* parent, const engine::MeshPtr& mesh,
                 const engine::MaterialPtr& material, const Vector3& at, const Vector3& scale, float yaw = 0) {
    GameObject* object = GameObject::Create(std::move(name), parent);
    object->transform()->SetLocalPosition(at);
    object->transform()->SetLocalScale(scale);
    object->transform()->SetLocalEulerAngles({0, yaw, 0});
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->mesh = mesh;
    renderer->material = material;
    renderer->shadowCastingMode = engine::ShadowCastingMode::Off;
    renderer->backdrop = true;
    return object;
}

Vector3 OnRing(float angle, float radius) {
    return {std::sin(angle) * radius, 0, std::cos(angle) * radius};
}

engine::MeshPtr CrownMesh(Crown crown) { return crown == Crown::Roof ? PrimitiveMeshes::Cone() : PrimitiveMeshes::Box(); }

// A theme's ring of blocks, each with its crown; the same scatter in every theme keeps the
// layouts alike in spread and differing in shape.
GameObject* BuildSkyline(const SkylineStyle& style, engine::Transform* parent, const engine::MaterialPtr& walls) {
    GameObject* skyline = GameObject::Create(std::string("Skyline_") + style.name, parent);
    engine::MaterialPtr crownMaterial;
    if (style.crown != Crown::None) {
        crownMaterial = std::make_shared<engine::Material>();
        crownMaterial->name = std::string("Crown_") + style.name;
        crownMaterial->color = style.crownColor;
    }
    Scatter scatter;
    constexpr float kTurn = 2 * std::numbers::pi_v<float>;
    for (int i = 0; i < kTowers; ++i) {
        const float angle = (static_cast<float>(i) + scatter.Between(-0.3f, 0.3f)) * kTurn / kTowers;
        const Vector3 size{scatter.Between(style.thin, style.wide), scatter.Between(style.low, style.high),
                           scatter.Between(style.thin, style.wide)};
        Vector3 at = OnRing(angle, scatter.Between(kRingNear, kRingFar));
        at.y = kTerrainHeight + size.y * 0.5f;
        const float yaw = angle * 180.0f / std::numbers::pi_v<float>;
        GameObject* block = Part("Tower" + std::to_string(i), skyline->transform(),
                                 PrimitiveMeshes::TiledBox(size, kTextureTile), walls, at, Vector3::one(), yaw);
        if (!crownMaterial) continue;
        // A roof overhangs its house; a light is a thin bright band on the tower's top.
        const bool roof = style.crown == Crown::Roof;
        const Vector3 crownSize = roof ? Vector3{size.x * 1.25f, size.x * 0.55f, size.z * 1.25f}
                                       : Vector3{size.x * 1.02f, 0.18f, size.z * 1.02f};
        const float lift = size.y * 0.5f + (roof ? crownSize.y * 0.5f : -0.2f);
        Part("Crown" + std::to_string(i), block->transform(), CrownMesh(style.crown), crownMaterial, {0, lift, 0},
             crownSize);
    }
    return skyline;
}

// Shows the skyline of the theme whose texture the walls wear, checked each frame: theming only
// swaps the wall material's texture, and a pointer compare is all this costs.
class SkylineByTheme : public engine::Cloneable<SkylineByTheme> {
public:
    engine::MaterialPtr walls;
    std::vector<engine::TexturePtr> themes;
    std::vector<GameObject*> skylines;  // one per style

    void LateUpdate() override {
        if (walls->mainTexture == shown_) return;
        shown_ = walls->mainTexture;
        size_t theme = kConcrete;
        for (size_t i = 0; i < themes.size() && i < skylines.size(); ++i) {
            if (themes[i] == shown_) theme = i;
        }
        for (size_t i = 0; i < skylines.size(); ++i) skylines[i]->SetActive(i == theme);
    }

private:
    engine::TexturePtr shown_;
};

}  // namespace

GameObject* BuildBackdrop(const BackdropMaterials& materials) {
    GameObject* root = GameObject::Create("Backdrop");
    engine::Transform* parent = root->transform();
    Part("Terrain", parent, PrimitiveMeshes::Quad(), materials.land, {0, kTerrainHeight, 0},
         {kTerrainSize, 1, kTerrainSize});

    auto* byTheme = root->AddComponent<SkylineByTheme>();
    byTheme->walls = materials.towers;
    byTheme->themes = materials.themes;
    for (const SkylineStyle& style : kStyles) {
        byTheme->skylines.push_back(BuildSkyline(style, parent, materials.towers));
        byTheme->skylines.back()->SetActive(false);
    }
    byTheme->skylines[kConcrete]->SetActive(true);

    Scatter scatter;
    constexpr float kTurn = 2 * std::numbers::pi_v<float>;
    for (int i = 0; i < kHills; ++i) {
        const float angle = (static_cast<float>(i) + 0.5f) * kTurn / kHills;
        const float width = scatter.Between(6.0f, 10.0f);
        Vector3 at = OnRing(angle, kHillRing + scatter.Between(0.0f, 3.0f));
        at.y = kTerrainHeight;
        Part("Hill" + std::to_string(i), parent, PrimitiveMeshes::Dome(), materials.land, at,
             {width, scatter.Between(6.0f, 11.0f), width});
    }
    return root;
}
