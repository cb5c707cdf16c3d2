#pragma once
// The looks of the pickups and of the item effects: coloured parts under a given transform, each
// a child with a MeshRenderer. A pickup's first part is its body, in the colour that tells the
// kinds apart (its ground ring takes that colour too).
#include "map/ItemType.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/GameObject.h"

#include <string_view>

namespace Art {

// Runners are about 0.25 tall: a pickup is a knee-high token, hovering at this height.
inline constexpr float kPickupHoverHeight = 0.07f;
// The looks are drawn this much larger than their trigger, about its centre, so each kind reads
// at phone size; the gem, the one a level is about, larger still.
inline constexpr float kPickupLookScale = 1.5f;
inline constexpr float kGemLookScale = 1.9f;

// The gem's halo part, for its pulse.
inline constexpr std::string_view kGemGlowName = "Glow";

// Under the pickup's animated "Look" bone, drawn larger than the pickup's trigger.
void BuildPickupLook(engine::Transform* lookBone, ItemType kind);
// The ring on the ground under a pickup, named "Marker".
engine::GameObject* BuildPickupMarker(engine::Transform* holder, ItemType kind);
engine::Color PickupColor(ItemType kind);

// The block that freezes a runner, centred on `parent`.
void BuildIceBlockLook(engine::Transform* parent);
// The mud field's puddle mesh and material, for the zone's own renderer.
engine::MeshPtr MudPuddleMesh();
engine::MaterialPtr MudPuddleMaterial();

}  // namespace Art
