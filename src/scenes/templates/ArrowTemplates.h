#pragma once
// The HUD arrows that point the player at a gem or at the hunted enemy; the player places copies
// under the main UI canvas. Root: ArrowPointerController, its animator and the arrow picture
// (ArrowImg); children "Trail1" and "Trail2" are the two pictures that follow it.
#include "platform/scene/GameObject.h"

engine::GameObject* BuildGemArrowTemplate();
engine::GameObject* BuildEnemyArrowTemplate();
