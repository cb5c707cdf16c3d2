#include "scenes/templates/PickupTemplates.h"

#include "map/Item.h"
#include "platform/animation/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "scenes/art/PrimitiveMeshes.h"
#include "scenes/maps/GameLayers.h"
#include "scenes/templates/PickupAnimator.h"
#include "scenes/templates/TemplateLook.h"

#include <array>
#include <string>

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// Runners are about 0.25 tall: a pickup is a knee-high token.
constexpr Vector3 kTriggerSize{0.12f, 0.12f, 0.12f};
constexpr float kHoverHeight = 0.07f;
constexpr Vector3 kMarkerScale{0.14f, 0.004f, 0.14f};
constexpr float kMarkerAlpha = 0.6f;

struct PickupLook {
    engine::MeshPtr (*mesh)();
    Vector3 scale;
    Vector3 euler;
    float height;  // of the look's centre above the ground
    Color color;
};

// Indexed by ItemType; every kind has its own colour.
const std::array<PickupLook, kItemTypeNames.size()> kLooks = {{
    {PrimitiveMeshes::Box, {0.06f, 0.06f, 0.06f}, {45, 0, 45}, kHoverHeight, {0.2f, 0.9f, 1.0f}},         // Diamond
    {PrimitiveMeshes::Sphere, {0.08f, 0.08f, 0.08f}, {}, kHoverHeight, {0.12f, 0.12f, 0.14f}},            // Bom
    {PrimitiveMeshes::Cylinder, {0.03f, 0.1f, 0.03f}, {0, 0, 90}, kHoverHeight, {0.95f, 0.15f, 0.15f}},   // Laze
    {PrimitiveMeshes::Box, {0.07f, 0.07f, 0.07f}, {}, kHoverHeight, {0.7f, 0.92f, 1.0f, 0.8f}},            // Ice
    {PrimitiveMeshes::Cylinder, {0.1f, 0.02f, 0.1f}, {}, 0.01f, {0.25f, 0.85f, 0.3f}},                    // Jump
    {PrimitiveMeshes::Box, {0.07f, 0.07f, 0.02f}, {}, kHoverHeight, {1.0f, 0.45f, 0.65f}},                // HP
    {PrimitiveMeshes::Cylinder, {0.04f, 0.09f, 0.04f}, {}, kHoverHeight, {1.0f, 0.85f, 0.1f}},            // Enerzy
    {PrimitiveMeshes::Sphere, {0.08f, 0.08f, 0.08f}, {}, kHoverHeight, {0.65f, 0.4f, 1.0f, 0.5f}},         // Invi
    {PrimitiveMeshes::Cylinder, {0.1f, 0.015f, 0.1f}, {}, 0.01f, {0.45f, 0.3f, 0.15f}},                   // Mud
    {PrimitiveMeshes::Sphere, {0.085f, 0.085f, 0.085f}, {}, kHoverHeight, {0.2f, 0.45f, 1.0f}},            // Shield
}};

void SetLayerTree(GameObject* object, int layer) {
    object->SetLayer(layer);
    for (engine::Transform* child : object->transform()->children()) SetLayerTree(child->gameObject(), layer);
}

GameObject* BuildPickupProper(GameObject* holder, ItemType kind, const PickupLook& look) {
    GameObject* pickup = GameObject::Create("Item", holder->transform());
    pickup->SetTag(std::string(kPickupTag));
    auto* item = pickup->AddComponent<Item>();
    item->id = static_cast<int>(kind);  // one id per template
    item->ItemType = kind;
    auto* trigger = pickup->AddComponent<engine::BoxCollider>();
    trigger->SetSize(kTriggerSize);
    trigger->SetCenter({0, kTriggerSize.y / 2, 0});
    trigger->SetTrigger(true);

    GameObject* bone = GameObject::Create(std::string(PickupAnimator::kBone), pickup->transform());
    AddLook(bone->transform(), "Shape", look.mesh(), look.color, look.scale, {0, look.height, 0}, look.euler);
    return pickup;
}

}  // namespace

GameObject* BuildPickupTemplate(ItemType kind) {
    const auto index = static_cast<size_t>(kind);
    const std::string name(kItemTypeNames.at(index));
    const PickupLook& look = kLooks.at(index);

    GameObject* holder = GameObject::CreateTemplate("Pickup" + name);
    holder->AddComponent<engine::Animator>(kind == ItemType::Jump ? PickupAnimator::JumpPad()
                                                                  : PickupAnimator::Pickup());
    BuildPickupProper(holder, kind, look);
    Color markerColor = look.color;
    markerColor.a = kMarkerAlpha;
    AddLook(holder->transform(), "Marker", PrimitiveMeshes::Cylinder(), markerColor, kMarkerScale,
            {0, kMarkerScale.y / 2, 0});
    // Neither the laser nor the runners' probes may see pickups.
    SetLayerTree(holder, GameLayers::Zone);
    return holder;
}

std::vector<GameObject*> BuildPickupTemplates() {
    std::vector<GameObject*> templates;
    for (size_t kind = 0; kind < kItemTypeNames.size(); ++kind) {
        templates.push_back(BuildPickupTemplate(static_cast<ItemType>(kind)));
    }
    return templates;
}
