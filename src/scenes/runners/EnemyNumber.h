#pragma once
// On the enemy template: gives each enemy its own idEnemy, one above the highest among
// GameManager's enemies, so the scene's enemy is 0 and each one added during play the next.
#include "platform/scene/Component.h"

class EnemyNumber : public engine::Cloneable<EnemyNumber> {
public:
    void Awake() override;
};
