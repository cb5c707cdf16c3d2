#include "scenes/Backdrop.h"

#include "platform/render/Renderers.h"
#include "scenes/art/PrimitiveMeshes.h"

#include <cmath>
#include <numbers>
#include <string>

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
constexpr float kTowerLow = 1.2f, kTowerHigh = 4.5f;
constexpr float kTowerThin = 0.9f, kTowerWide = 2.4f;
constexpr int kHills = 14;
constexpr float kHillRing = 15.5f;
constexpr float kTextureTile = 0.5f;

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
    return object;
}

Vector3 OnRing(float angle, float radius) {
    return {std::sin(angle) * radius, 0, std::cos(angle) * radius};
}

}  // namespace

GameObject* BuildBackdrop(const BackdropMaterials& materials) {
    GameObject* root = GameObject::Create("Backdrop");
    engine::Transform* parent = root->transform();
    Part("Terrain", parent, PrimitiveMeshes::Quad(), materials.land, {0, kTerrainHeight, 0},
         {kTerrainSize, 1, kTerrainSize});

    Scatter scatter;
    constexpr float kTurn = 2 * std::numbers::pi_v<float>;
    for (int i = 0; i < kTowers; ++i) {
        const float angle = (static_cast<float>(i) + scatter.Between(-0.3f, 0.3f)) * kTurn / kTowers;
        const Vector3 size{scatter.Between(kTowerThin, kTowerWide), scatter.Between(kTowerLow, kTowerHigh),
                           scatter.Between(kTowerThin, kTowerWide)};
        Vector3 at = OnRing(angle, scatter.Between(kRingNear, kRingFar));
        at.y = kTerrainHeight + size.y * 0.5f;
        const float yaw = angle * 180.0f / std::numbers::pi_v<float>;
        Part("Tower" + std::to_string(i), parent, PrimitiveMeshes::TiledBox(size, kTextureTile), materials.towers, at,
             Vector3::one(), yaw);
    }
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
