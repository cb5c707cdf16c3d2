#pragma once
// Gives a GameManager its pickup and effect templates: Pr_ListItem (one per kind, in kind order),
// pr_Diamond, pr_Boom, pr_Ice, pr_mud and pr_effTrigger.
class GameManager;

void FillGameManagerTemplates(GameManager& manager);
