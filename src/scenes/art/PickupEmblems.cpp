/*
 * Paints round badges in code and hangs one over a pickup. The painters from Bomb to Shield draw
 * symbols in coordinates centred on the disc, and kDesigns pairs each with a disc colour at its
 * ItemType's index. BuildPickupEmblem gets its picture from PickupEmblemTexture, which has
 * PaintEmblem make it on the first request for a kind; texture and material are then kept, so
 * later badges of that kind add only a new object. A kind without a badge stops at the null
 * texture, before any object is created.
 */
#include "scenes/art/PickupEmblems.h"

#include "platform/math/Mathf.h"
#include "platform/render/Renderers.h"
#include "platform/ui/IconPainter.h"
#include "scenes/art/FaceCamera.h"
#include "scenes/art/HiddenInCloseUp.h"
#include "scenes/art/PrimitiveMeshes.h"

#include <array>
#include <cmath>
#include <string>

namespace Art {

namespace {

using namespace engine::IconShapes;
using engine::Color;
using engine::IconPainter;
using engine::Vector2;

constexpr int kEmblemPixels = 96;
constexpr Color kWhite{1.0f, 1.0f, 1.0f};
constexpr Color kInk{0.08f, 0.08f, 0.1f};
// Over 1: the badge stays bright whichever way the sun falls on it.
constexpr Color kEmblemTint{1.35f, 1.35f, 1.35f};

// A bar of `half` length each way from `centre`, `width` thick, at `degrees` from the x axis.
engine::IconShape Bar(Vector2 centre, float half, float width, float degrees) {
    const float a = degrees * engine::Mathf::Deg2Rad;
    const Vector2 along{std::cos(a) * half, std::sin(a) * half};
    // The direction of `along` turned a quarter circle, at half the width: 90 degrees, half 0.68
    // and width 0.17 give along (0, 0.68) and across (-0.085, 0).
    const Vector2 across{-std::sin(a) * width * 0.5f, std::cos(a) * width * 0.5f};
    return Polygon({centre - along - across, centre + along - across, centre + along + across,
                    centre - along + across});
}

engine::IconShape Chevron(float tipY) {
    return Polygon({{0, tipY}, {0.5f, tipY - 0.42f}, {0.5f, tipY - 0.66f}, {0, tipY - 0.24f},
                    {-0.5f, tipY - 0.66f}, {-0.5f, tipY - 0.42f}});
}

void Bomb(IconPainter& p) {
    p.Fill(Circle({-0.08f, -0.12f}, 0.46f), kInk)
        .Fill(Box({0.08f, 0.22f}, {0.34f, 0.44f}), kInk)
        .Fill(Bar({0.36f, 0.5f}, 0.12f, 0.07f, 60), {0.95f, 0.85f, 0.6f})
        .Fill(Circle({0.44f, 0.62f}, 0.12f), {1.0f, 0.95f, 0.3f})
        .Fill(Ellipse({-0.24f, 0.04f}, {0.1f, 0.07f}), {0.5f, 0.5f, 0.56f});
}

void Laser(IconPainter& p) {
    p.Fill(Minus(Circle({0, 0}, 0.56f), Circle({0, 0}, 0.42f)), kWhite)
        .Fill(Union({Box({-0.68f, -0.06f}, {-0.22f, 0.06f}), Box({0.22f, -0.06f}, {0.68f, 0.06f}),
                     Box({-0.06f, -0.68f}, {0.06f, -0.22f}), Box({-0.06f, 0.22f}, {0.06f, 0.68f})}),
              kWhite)
        .Fill(Circle({0, 0}, 0.12f), kWhite);
}

void Ice(IconPainter& p) {
    constexpr Color kFrost{0.05f, 0.3f, 0.6f};
    for (float angle : {90.0f, 30.0f, -30.0f}) p.Fill(Bar({0, 0}, 0.68f, 0.17f, angle), kFrost);
    // The three bars above cross at the centre and make six arms; each arm gets two short bars
    // crossing at radius 0.44 + 0.1 = 0.54, turned 45 degrees either way from it.
    for (float angle : {90.0f, 30.0f, -30.0f, 150.0f, 210.0f, 270.0f}) {
        const float a = angle * engine::Mathf::Deg2Rad;
        const Vector2 at{std::cos(a) * 0.44f, std::sin(a) * 0.44f};
        p.Fill(Bar(at + Vector2{std::cos(a), std::sin(a)} * 0.1f, 0.2f, 0.13f, angle + 45), kFrost)
            .Fill(Bar(at + Vector2{std::cos(a), std::sin(a)} * 0.1f, 0.2f, 0.13f, angle - 45), kFrost);
    }
}

void JumpPad(IconPainter& p) { p.Fill(Union({Chevron(0.66f), Chevron(0.12f)}), kWhite); }

void Health(IconPainter& p) {
    p.Fill(Union({Box({-0.17f, -0.56f}, {0.17f, 0.56f}, 0.05f), Box({-0.56f, -0.17f}, {0.56f, 0.17f}, 0.05f)}),
           kWhite);
}

void Energy(IconPainter& p) {
    p.Fill(Polygon({{0.14f, 0.7f}, {-0.42f, -0.08f}, {-0.04f, -0.08f}, {-0.18f, -0.7f}, {0.42f, 0.12f},
                    {0.04f, 0.12f}}),
           kInk);
}

// A ghost with hollow eyes.
void Invisibility(IconPainter& p) {
    // The body under the round head: as wide as the circle, with a wavy lower edge that runs from
    // -0.45 at the middle to -0.65 near x = ±0.35.
    const engine::IconShape hem = [](Vector2 q) {
        return q.y >= -0.55f + 0.1f * std::cos(q.x * 9.0f) && q.y <= 0.1f && std::fabs(q.x) <= 0.42f;
    };
    // The eyes are cut out of the shape, not painted, so the disc's colour shows through them.
    p.Fill(Minus(Union({Circle({0, 0.12f}, 0.42f), hem}),
                 Union({Ellipse({-0.15f, 0.14f}, {0.08f, 0.12f}), Ellipse({0.15f, 0.14f}, {0.08f, 0.12f})})),
           kWhite);
}

// A splash: one big drop falling into a puddle's rings.
void Mud(IconPainter& p) {
    constexpr Color kMud{0.3f, 0.17f, 0.06f};
    p.Fill(Minus(Ellipse({0, -0.42f}, {0.62f, 0.2f}), Ellipse({0, -0.4f}, {0.44f, 0.11f})), kMud)
        .Fill(Ellipse({0, -0.42f}, {0.26f, 0.07f}), kMud)
        .Fill(Union({Circle({0, 0.0f}, 0.22f), Polygon({{-0.2f, 0.09f}, {0.2f, 0.09f}, {0, 0.62f}})}), kMud);
}

void Shield(IconPainter& p) {
    p.Fill([](Vector2 q) {
        if (q.y > 0.55f || q.y < -0.66f) return false;
        // Full width down to y = 0, then a parabola to a point at -0.66: halfway, at -0.33, the
        // half width is 0.5 × 0.75 = 0.375.
        const float down = std::max(0.0f, -q.y / 0.66f);
        return std::fabs(q.x) <= 0.5f * (1.0f - down * down);
    }, kWhite);
}

// Looked up by the ItemType's number, so the table's rows must keep the enum's order. PaintEmblem
// calls `symbol` unchecked; the empty Diamond row must never reach it.
struct EmblemDesign {
    Color disc;
    void (*symbol)(IconPainter&);
};

// Nine hues far apart on the wheel, each symbol in white or ink for the stronger contrast.
constexpr std::array<EmblemDesign, 10> kDesigns{{
    {},                                    // Diamond: no badge
    {{1.0f, 0.5f, 0.1f}, Bomb},            // Bom
    {{0.9f, 0.1f, 0.12f}, Laser},          // Laze
    {{0.6f, 0.92f, 1.0f}, Ice},            // Ice
    {{0.2f, 0.72f, 0.25f}, JumpPad},       // Jump
    {{0.95f, 0.3f, 0.5f}, Health},         // HP
    {{1.0f, 0.86f, 0.1f}, Energy},         // Enerzy
    {{0.56f, 0.32f, 0.9f}, Invisibility},  // Invi
    {{0.78f, 0.6f, 0.36f}, Mud},           // Mud
    {{0.16f, 0.4f, 0.95f}, Shield},        // Shield
}};

engine::TexturePtr PaintEmblem(ItemType kind) {
    const EmblemDesign& design = kDesigns.at(static_cast<size_t>(kind));
    IconPainter painter(kEmblemPixels);
    // Later fills cover earlier ones: what remains is an ink rim 0.08 wide, a white ring 0.1 wide
    // and the coloured disc, over which the symbol goes last.
    painter.Fill(Circle({0, 0}, 0.98f), kInk).Fill(Circle({0, 0}, 0.9f), kWhite).Fill(Circle({0, 0}, 0.8f), design.disc);
    design.symbol(painter);
    return painter.Render("emblem:" + std::string(kItemTypeNames.at(static_cast<size_t>(kind))));
}

}  // namespace

engine::TexturePtr PickupEmblemTexture(ItemType kind) {
    // Values past the table also get null, which keeps the array index below in range.
    if (kind == ItemType::Diamond || static_cast<size_t>(kind) >= kDesigns.size()) return nullptr;
    static std::array<engine::TexturePtr, kDesigns.size()> painted;
    engine::TexturePtr& texture = painted[static_cast<size_t>(kind)];
    if (!texture) texture = PaintEmblem(kind);
    return texture;
}

void BuildPickupEmblem(engine::Transform* holder, ItemType kind) {
    static std::array<engine::MaterialPtr, kDesigns.size()> materials;
    const size_t index = static_cast<size_t>(kind);
    engine::TexturePtr texture = PickupEmblemTexture(kind);
    // Must come before the lookup in `materials`: a texture that is not null proves that `index`
    // is in range.
    if (!texture) return;
    // One material per kind, shared by every copy, so same-kind badges draw together.
    engine::MaterialPtr& material = materials[index];
    if (!material) {
        material = std::make_shared<engine::Material>();
        material->name = texture->name;
        material->color = kEmblemTint;
        // The local pointer is given up here, so the name has to be read from the texture before
        // this.
        material->mainTexture = std::move(texture);
        material->blend = engine::BlendMode::Transparent;
    }
    engine::GameObject* emblem = engine::GameObject::Create("Emblem", holder);
    emblem->transform()->SetLocalPosition({0, kEmblemHeight, 0});
    // The quad lies in the xz plane, so only x and z carry the badge's size.
    emblem->transform()->SetLocalScale({kEmblemSize, 1, kEmblemSize});
    auto* renderer = emblem->AddComponent<engine::MeshRenderer>();
    renderer->mesh = PrimitiveMeshes::Quad();
    renderer->material = material;
    renderer->shadowCastingMode = engine::ShadowCastingMode::Off;
    emblem->AddComponent<FaceCamera>();
    // It switches the MeshRenderer of its own object, so it belongs on the emblem and not on the
    // holder.
    emblem->AddComponent<HiddenInCloseUp>();
}

}  // namespace Art
