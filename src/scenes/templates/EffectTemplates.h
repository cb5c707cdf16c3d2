#pragma once
// The pooled effect templates of GameManager.PoolObject: the bomb blast and the ice block
// (capsule triggers that GameManager opens for a moment, back to the pool through OffPool), the
// mud field (its first child is the zone: trigger and mesh, live while the mesh is enabled) and
// the pickup flash.
#include "platform/scene/GameObject.h"

#include <string_view>

inline constexpr std::string_view kBoomAttackTag = "item_boom_attack";
inline constexpr std::string_view kIceAttackTag = "item_ice_attack";
inline constexpr std::string_view kMudAttackTag = "item_mud_attack";

engine::GameObject* BuildBoomTemplate();
engine::GameObject* BuildIceTemplate();
engine::GameObject* BuildMudTemplate();
engine::GameObject* BuildPickupFlashTemplate();
