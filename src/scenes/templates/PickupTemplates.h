#pragma once
// Pickup templates, one per ItemType. The root is the pooled holder and carries the animator;
// its first child is the pickup proper (Item, a box trigger tagged "item", the look under the
// bone "Look"); its second child is the ground marker, shown until the pickup is taken.
#include "map/ItemType.h"
#include "platform/scene/GameObject.h"

#include <string_view>
#include <vector>

inline constexpr std::string_view kPickupTag = "item";

engine::GameObject* BuildPickupTemplate(ItemType kind);
// Every kind, in kind order: the gem comes first, so it is also what an unknown name places.
std::vector<engine::GameObject*> BuildPickupTemplates();
