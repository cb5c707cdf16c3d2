#pragma once
// What the autoplay bot looks at in a level: where the player, the remaining gems, the chasing
// enemies and the hunted enemy are. Read-only: nothing here changes the game.
#include "bot/NavMap.h"
#include "platform/math/Vector.h"
#include "platform/scene/GameObject.h"

#include <vector>

class GameManager;
class PlayerController;

struct GemInSight {
    const engine::GameObject* pickup;  // identifies the goal while it stays the same gem
    engine::Vector3 position;
};

// Gems not taken yet: placed gem holders whose pickup (first child) is active.
std::vector<GemInSight> RemainingGems(const GameManager& manager);
// Positions of the live enemies that chase.
std::vector<engine::Vector3> ChaserPositions(const GameManager& manager);
// The runner the player hunts in a "Catch" level: objectIsRunner while an enemy holds it, else
// the first enemy; null when there is none.
const engine::GameObject* HuntedEnemy(const GameManager& manager);
// The active map's layout from its colliders, sorted by the player's own layer masks.
NavMap ReadNavMap(const GameManager& manager, const PlayerController& player);
