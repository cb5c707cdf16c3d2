/*
 * Builds a runner's hit-point bar as two thin boxes, a dark track and a coloured fill, under a
 * panel above the head. The fill carries an Image that only holds the amount; HpFillMirror reads
 * it each frame and resizes the box to match.
 */
#include "scenes/runners/HpBar.h"

#include "platform/render/Renderers.h"
#include "scenes/art/ArtMaterials.h"
#include "scenes/art/PrimitiveMeshes.h"
#include "scenes/runners/HpFillMirror.h"

#include <string>

namespace {

using engine::GameObject;
using engine::Vector3;

// Just over the head of a 0.25-tall runner; wide enough to read from the play camera.
constexpr float kAboveHead = 0.34f;
constexpr Vector3 kTrackSize{0.17f, 0.03f, 0.004f};
// Smaller than the track by 0.01 in width and height, which leaves a 0.005 dark rim all round.
constexpr Vector3 kFillSize{0.16f, 0.02f, 0.006f};  // thicker than the track, so it shows on both faces
constexpr engine::Color kTrackColor{0.08f, 0.08f, 0.1f, 0.85f};

GameObject* Strip(const std::string& name, engine::Transform* parent, const Vector3& size,
                  const engine::MaterialPtr& material) {
    GameObject* strip = GameObject::Create(name, parent);
    strip->transform()->SetLocalScale(size);
    auto* renderer = strip->AddComponent<engine::MeshRenderer>();
    renderer->mesh = PrimitiveMeshes::Box();
    renderer->material = material;
    renderer->shadowCastingMode = engine::ShadowCastingMode::Off;
    return strip;
}

}  // namespace

HpBar BuildHpBar(engine::Transform* runner, const engine::Color& fillColor) {
    HpBar built;
    built.panel = GameObject::Create("HpCanvas", runner);
    built.panel->transform()->SetLocalPosition({0, kAboveHead, 0});
    built.bar = GameObject::Create("HpBar", built.panel->transform());
    Strip("Track", built.bar->transform(), kTrackSize, Art::SolidMaterial("hp_track", kTrackColor));
    GameObject* fill = Strip("Fill", built.bar->transform(), kFillSize, Art::SolidMaterial("hp_fill", fillColor));
    built.fill = fill->AddComponent<engine::Image>();
    built.fill->type = engine::Image::Type::Filled;
    built.fill->raycastTarget = false;
    auto* mirror = fill->AddComponent<HpFillMirror>();
    mirror->source = built.fill;
    // The mirror overwrites the strip's x scale, so this must equal the built width. At half full
    // the strip is 0.08 wide and moved to x -0.04, so its left end stays at -0.08.
    mirror->fullWidth = kFillSize.x;
    return built;
}
