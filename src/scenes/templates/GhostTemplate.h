#pragma once
// The ghost copy a speeding runner leaves behind: a frozen, see-through copy of the runner.
//   root (GhostDisable) → "Model" (animator of the runner's controller)
//     [0] "Skin" → [0] "BaseBody", [1] "Costume" (the costume renderer the boost dresses)
//     [1] "Skeleton": the runner's bones, which both skins follow (scenes/art/RunnerRig.h)
#include "data/DataCharacter.h"
#include "platform/animation/AnimatorController.h"
#include "platform/scene/GameObject.h"

engine::GameObject* BuildGhostTemplate(DataCharacterPtr costumes, engine::ControllerPtr runnerController);
