/*
 * Builds the looks of pickups and of the ice block from small tables of coloured, scaled meshes.
 * PickupParts picks the table for a kind, BuildPickupLook enlarges it, and AddParts turns each
 * entry into a child object with a mesh renderer. The first entry's colour also serves as the
 * kind's colour and tints the ground marker, so reordering a table changes more than the look.
 */
#include "scenes/art/PropLooks.h"

#include "platform/log/Log.h"
#include "platform/render/Renderers.h"
#include "scenes/art/ArtMaterials.h"
#include "scenes/art/PrimitiveMeshes.h"
#include "scenes/art/PropMeshes.h"

#include <array>
#include <string>
#include <vector>

namespace Art {

namespace {

using engine::Color;
using engine::Vector3;

// The mesh is given as a function, so listing a part builds nothing until AddParts calls it. Size
// is used as the scale, so on a unit mesh it is the part's real size before enlargement. Colours
// may exceed 1 or carry an alpha below 1.
struct PropPart {
    const char* name;
    engine::MeshPtr (*mesh)();
    Vector3 size;
    Vector3 at;
    Color color;
    Vector3 euler{};
};

constexpr float kHover = kPickupHoverHeight;
// The ring mesh is 1 across, so this makes it 0.14 * 1.5 = 0.21 wide. It is flat, so y stays 1.
constexpr Vector3 kMarkerScale{0.14f * kPickupLookScale, 1, 0.14f * kPickupLookScale};
constexpr float kMarkerLift = 0.004f;
constexpr float kMarkerAlpha = 0.6f;

constexpr Color kMetal{0.55f, 0.57f, 0.62f};
constexpr Color kDarkMetal{0.25f, 0.26f, 0.3f};
constexpr Color kWhite{0.97f, 0.97f, 0.97f};

using PartList = std::vector<PropPart>;

PartList GemParts() {
    // The table is a flattened second gem raised by 0.024: its top reaches 0.029 above the hover
    // height while the body's stops at 0.022, so a pale facet shows on the crown.
    return {{"Gem", PropMeshes::Gem, {0.075f, 0.085f, 0.075f}, {0, kHover, 0}, {0.25f, 0.82f, 1.0f}},
            {"Table", PropMeshes::Gem, {0.04f, 0.02f, 0.04f}, {0, kHover + 0.024f, 0}, {0.75f, 0.97f, 1.0f}},
            // Brighter than white: the halo stays light in the shade.
            {kGemGlowName.data(), PrimitiveMeshes::Sphere, {0.1f, 0.1f, 0.1f}, {0, kHover, 0},
             {0.6f, 1.4f, 1.8f, 0.22f}}};
}

PartList BombParts() {
    // The pieces overlap so that no gap shows: the cap starts 0.03 above the centre, inside the
    // sphere's radius of 0.035, and the fuse leans towards +x to end where the spark sits.
    return {{"Bomb", PrimitiveMeshes::Sphere, {0.07f, 0.07f, 0.07f}, {0, kHover, 0}, {0.13f, 0.13f, 0.16f}},
            {"Shine", PrimitiveMeshes::Sphere, {0.016f, 0.012f, 0.01f}, {-0.014f, kHover + 0.018f, 0.026f},
             {0.6f, 0.62f, 0.7f}},
            {"Cap", PrimitiveMeshes::Cylinder, {0.026f, 0.012f, 0.026f}, {0, kHover + 0.036f, 0}, kMetal},
            {"Fuse", PrimitiveMeshes::Cylinder, {0.006f, 0.03f, 0.006f}, {0.007f, kHover + 0.052f, 0},
             {0.85f, 0.74f, 0.52f}, {0, 0, -25}},
            {"Spark", PrimitiveMeshes::Sphere, {0.016f, 0.016f, 0.016f}, {0.014f, kHover + 0.066f, 0},
             {1.0f, 0.72f, 0.12f}}};
}

// A turret that sweeps its red lens round as the pickup spins.
PartList LaserParts() {
    // The lens comes first so that the kind's colour is red and not the turret's grey. Cylinders
    // stand along y, so barrel and beam are turned 90 degrees to lie along z; the beam starts at
    // 0.037, just inside the lens, whose front is at 0.038.
    return {{"Lens", PrimitiveMeshes::Sphere, {0.026f, 0.026f, 0.016f}, {0, kHover + 0.006f, 0.03f},
             {1.0f, 0.1f, 0.08f}},
            {"Barrel", PrimitiveMeshes::Cylinder, {0.03f, 0.05f, 0.03f}, {0, kHover + 0.006f, 0.008f}, kDarkMetal,
             {90, 0, 0}},
            {"Body", PrimitiveMeshes::Box, {0.05f, 0.034f, 0.05f}, {0, kHover - 0.012f, -0.01f}, kMetal},
            {"Base", PrimitiveMeshes::Cylinder, {0.07f, 0.012f, 0.07f}, {0, kHover - 0.034f, -0.01f}, kDarkMetal},
            {"Beam", PrimitiveMeshes::Cylinder, {0.008f, 0.05f, 0.008f}, {0, kHover + 0.006f, 0.062f},
             {1.0f, 0.25f, 0.2f, 0.55f}, {90, 0, 0}}};
}

PartList IceParts() {
    const Color ice{0.72f, 0.93f, 1.0f, 0.8f};
    return {{"Crystal", PropMeshes::Crystal, {0.05f, 0.1f, 0.05f}, {0, kHover, 0}, ice},
            {"ShardLeft", PropMeshes::Crystal, {0.035f, 0.065f, 0.035f}, {-0.024f, kHover - 0.016f, 0.006f},
             {0.82f, 0.96f, 1.0f, 0.8f}, {0, 0, 30}},
            {"ShardRight", PropMeshes::Crystal, {0.03f, 0.055f, 0.03f}, {0.022f, kHover - 0.02f, -0.008f},
             {0.62f, 0.86f, 1.0f, 0.8f}, {10, 0, -35}}};
}

// A spring plate on the ground; the pad's animator squashes and stretches the whole look.
PartList JumpPadParts() {
    // Heights count from the ground here, not from the hover height: the base ends at 0.012, the
    // spring runs from about 0.011 to 0.047, and the plate ends at 0.052 with the arrow laid flat
    // on it.
    return {{"Plate", PrimitiveMeshes::Cylinder, {0.09f, 0.01f, 0.09f}, {0, 0.047f, 0}, {0.25f, 0.86f, 0.32f}},
            {"Arrow", PropMeshes::Arrow, {0.04f, 0.05f, 0.03f}, {0, 0.053f, 0}, {1.0f, 0.9f, 0.2f}, {-90, 0, 0}},
            {"Spring", PropMeshes::Coil, {0.06f, 0.036f, 0.06f}, {0, 0.029f, 0}, kMetal},
            {"Base", PrimitiveMeshes::Cylinder, {0.1f, 0.012f, 0.1f}, {0, 0.006f, 0}, kDarkMetal}};
}

PartList HealthParts() {
    // The heart is 0.3 * 0.08 = 0.024 deep, so its front is at 0.012; the cross reaches 0.017 and
    // stands out on the +z side only.
    return {{"Heart", PropMeshes::Heart, {0.075f, 0.075f, 0.08f}, {0, kHover, 0}, {1.0f, 0.28f, 0.38f}},
            {"CrossUp", PrimitiveMeshes::Box, {0.01f, 0.03f, 0.008f}, {0, kHover + 0.004f, 0.013f}, kWhite},
            {"CrossAcross", PrimitiveMeshes::Box, {0.03f, 0.01f, 0.008f}, {0, kHover + 0.004f, 0.013f}, kWhite}};
}

PartList EnergyParts() {
    return {{"Bolt", PropMeshes::Bolt, {0.07f, 0.09f, 0.1f}, {0, kHover, 0}, {1.0f, 0.86f, 0.14f}},
            {"Glow", PrimitiveMeshes::Sphere, {0.06f, 0.06f, 0.06f}, {0, kHover, 0}, {1.0f, 0.95f, 0.5f, 0.3f}}};
}

PartList InvisibilityParts() {
    return {{"Swirl", PropMeshes::Swirl, {0.075f, 0.08f, 0.075f}, {0, kHover, 0}, {0.74f, 0.58f, 1.0f, 0.6f}},
            {"Core", PrimitiveMeshes::Sphere, {0.03f, 0.03f, 0.03f}, {0, kHover, 0}, {1.0f, 1.0f, 1.0f, 0.35f}}};
}

PartList MudParts() {
    const Color bubble{0.56f, 0.4f, 0.22f};
    // The bubbles' flat bases sit at 0.006, under the puddle's top at 0.008, so only their rounded
    // parts show.
    return {{"Puddle", PropMeshes::Puddle, {0.1f, 0.008f, 0.1f}, {0, 0.004f, 0}, {0.42f, 0.27f, 0.12f}},
            {"Bubble", PrimitiveMeshes::Dome, {0.018f, 0.018f, 0.018f}, {0.015f, 0.006f, 0.01f}, bubble},
            {"SmallBubble", PrimitiveMeshes::Dome, {0.011f, 0.011f, 0.011f}, {-0.018f, 0.006f, -0.006f}, bubble}};
}

PartList ShieldParts() {
    return {{"Dome", PrimitiveMeshes::Dome, {0.09f, 0.09f, 0.09f}, {0, kHover - 0.03f, 0}, {0.3f, 0.56f, 1.0f, 0.6f}},
            {"Rim", PrimitiveMeshes::Ring, {0.096f, 1, 0.096f}, {0, kHover - 0.029f, 0}, {0.6f, 0.8f, 1.0f}},
            {"Core", PrimitiveMeshes::Sphere, {0.026f, 0.026f, 0.026f}, {0, kHover - 0.015f, 0}, {0.85f, 0.93f, 1.0f}}};
}

PartList PickupParts(ItemType kind) {
    // With no default case, a compiler that checks enum switches can point out a kind without a
    // look. A value that matches no case reaches the fallback below.
    switch (kind) {
        case ItemType::Diamond: return GemParts();
        case ItemType::Bom: return BombParts();
        case ItemType::Laze: return LaserParts();
        case ItemType::Ice: return IceParts();
        case ItemType::Jump: return JumpPadParts();
        case ItemType::HP: return HealthParts();
        case ItemType::Enerzy: return EnergyParts();
        case ItemType::Invi: return InvisibilityParts();
        case ItemType::Mud: return MudParts();
        case ItemType::Shield: return ShieldParts();
    }
    engine::Log::Info("PropLooks: no look for item kind {}; showing a gem", static_cast<int>(kind));
    return GemParts();
}

void AddParts(engine::Transform* parent, const PartList& parts) {
    for (const PropPart& part : parts) {
        engine::GameObject* look = engine::GameObject::Create(part.name, parent);
        look->transform()->SetLocalPosition(part.at);
        look->transform()->SetLocalEulerAngles(part.euler);
        look->transform()->SetLocalScale(part.size);
        auto* renderer = look->AddComponent<engine::MeshRenderer>();
        renderer->mesh = part.mesh();
        renderer->material = SolidMaterial(part.name, part.color);
    }
}

}  // namespace

void BuildPickupLook(engine::Transform* lookBone, ItemType kind) {
    const float scale = kind == ItemType::Diamond ? kGemLookScale : kPickupLookScale;
    PartList parts = PickupParts(kind);
    // Positions grow along with sizes, so the parts stay joined and whatever is at y = 0 stays
    // there. The hover height of 0.07 becomes 0.105, or 0.133 for the gem.
    for (PropPart& part : parts) {
        part.size = part.size * scale;
        part.at = part.at * scale;
    }
    AddParts(lookBone, parts);
}

// front() needs a non-empty list, which each table provides. The part's alpha comes along, such as
// 0.8 for ice, which is why the marker sets its own.
Color PickupColor(ItemType kind) { return PickupParts(kind).front().color; }

engine::GameObject* BuildPickupMarker(engine::Transform* holder, ItemType kind) {
    Color color = PickupColor(kind);
    color.a = kMarkerAlpha;
    engine::GameObject* marker = engine::GameObject::Create("Marker", holder);
    marker->transform()->SetLocalPosition({0, kMarkerLift, 0});
    marker->transform()->SetLocalScale(kMarkerScale);
    auto* renderer = marker->AddComponent<engine::MeshRenderer>();
    renderer->mesh = PrimitiveMeshes::Ring();
    renderer->material = SolidMaterial("Marker", color);
    renderer->shadowCastingMode = engine::ShadowCastingMode::Off;
    return marker;
}

void BuildIceBlockLook(engine::Transform* parent) {
    const Color ice{0.6f, 0.88f, 1.0f, 0.5f};
    // The look scale is not applied here. The block reaches 0.15 above and below the parent, and
    // the crystals are centred near its faces so that they break through them.
    AddParts(parent, {{"Block", PrimitiveMeshes::Box, {0.2f, 0.3f, 0.2f}, {}, ice},
                      {"Spike", PropMeshes::Crystal, {0.07f, 0.16f, 0.07f}, {0.09f, 0.02f, 0.07f},
                       {0.8f, 0.95f, 1.0f, 0.7f}, {20, 0, -25}},
                      {"SpikeBack", PropMeshes::Crystal, {0.06f, 0.14f, 0.06f}, {-0.09f, 0.0f, -0.06f},
                       {0.8f, 0.95f, 1.0f, 0.7f}, {-20, 0, 30}},
                      {"SpikeTop", PropMeshes::Crystal, {0.05f, 0.12f, 0.05f}, {-0.03f, 0.16f, 0.03f},
                       {0.8f, 0.95f, 1.0f, 0.7f}, {10, 0, 15}}});
}

// The same shared mesh as the pickup's puddle. It is 1 thick, so flattening it is left to the
// user's transform.
engine::MeshPtr MudPuddleMesh() { return PropMeshes::Puddle(); }

engine::MaterialPtr MudPuddleMaterial() { return SolidMaterial("MudPuddle", {0.35f, 0.22f, 0.1f}); }

}  // namespace Art
