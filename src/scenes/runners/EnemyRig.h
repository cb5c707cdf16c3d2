#pragma once
// The enemy template, complete: body, probes, effects, hit-point bar and tuning. The scene's
// enemy and the ones GameManager adds during play are copies of it.
#include "platform/scene/GameObject.h"

engine::GameObject* BuildEnemyTemplate(engine::GameObject* ghostTemplate);
