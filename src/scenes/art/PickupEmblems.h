#pragma once
// The badge that floats above each pickup: a disc in the kind's own colour with its symbol, turned
// to the camera, so a pickup reads by its icon even where its small 3D look is a few pixels across;
// the menu's close-up, which frames the runner, shows none. The gem, the one thing a level is
// about, needs none.
#include "map/ItemType.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"

namespace Art {

// Above the pickup's look, clear of a runner's head in the play camera's framing.
inline constexpr float kEmblemHeight = 0.26f;
inline constexpr float kEmblemSize = 0.15f;

// Null for the gem. Painted once per kind and shared.
engine::TexturePtr PickupEmblemTexture(ItemType kind);
// Under the pickup's holder (not the spinning look), named "Emblem"; nothing for the gem.
void BuildPickupEmblem(engine::Transform* holder, ItemType kind);

}  // namespace Art
