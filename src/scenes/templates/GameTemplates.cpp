#include "scenes/templates/GameTemplates.h"

#include "flow/GameManager.h"
#include "scenes/templates/EffectTemplates.h"
#include "scenes/templates/PickupTemplates.h"

void FillGameManagerTemplates(GameManager& manager) {
    manager.Pr_ListItem.clear();
    for (engine::GameObject* pickup : BuildPickupTemplates()) manager.Pr_ListItem.emplace_back(pickup);
    manager.pr_Diamond = manager.Pr_ListItem.front();
    manager.pr_Boom = BuildBoomTemplate();
    manager.pr_Ice = BuildIceTemplate();
    manager.pr_mud = BuildMudTemplate();
    manager.pr_effTrigger = BuildPickupFlashTemplate();
}
