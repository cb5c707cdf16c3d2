#pragma once
// The ghost copy a speeding runner leaves behind: a frozen, see-through copy of the runner.
//   root (GhostDisable) → "Model" (animator of the runner's controller) → "Skin" →
//   [0] "BaseBody", [1] "Costume" (the costume renderer the boost dresses)
#include "data/DataCharacter.h"
#include "platform/animation/AnimatorController.h"
#include "platform/scene/GameObject.h"

engine::GameObject* BuildGhostTemplate(DataCharacterPtr costumes, engine::ControllerPtr runnerController);
