#include "scenes/templates/GameTemplates.h"

#include "flow/GameManager.h"
#include "scenes/templates/EffectTemplates.h"
#include "scenes/templates/PickupTemplates.h"

#include <algorithm>

namespace {
// A Trap or Booster name that names no kind places the first template: a heart, the mildest
// pickup. A gem there would stand outside the level's gem list and win the level when taken.
constexpr ItemType kFallbackPickup = ItemType::HP;
}  // namespace

void FillGameManagerTemplates(GameManager& manager) {
    std::vector<engine::GameObject*> pickups = BuildPickupTemplates();  // in kind order
    manager.pr_Diamond = pickups[static_cast<size_t>(ItemType::Diamond)];
    const auto fallback = pickups.begin() + static_cast<int>(kFallbackPickup);
    std::rotate(pickups.begin(), fallback, fallback + 1);
    manager.Pr_ListItem.clear();
    for (engine::GameObject* pickup : pickups) manager.Pr_ListItem.emplace_back(pickup);
    manager.pr_Boom = BuildBoomTemplate();
    manager.pr_Ice = BuildIceTemplate();
    manager.pr_mud = BuildMudTemplate();
    manager.pr_effTrigger = BuildPickupFlashTemplate();
}
