#pragma once
// What the autoplay bot looks at in a level: where the player, the remaining gems, the chasing
// enemies and the hunted enemy are. Read-only: nothing here changes the game.
#include "bot/NavMap.h"
#include "platform/math/Vector.h"
#include "platform/physics/LayerMask.h"
#include "platform/scene/GameObject.h"

#include <cstdint>
#include <vector>

namespace engine {
class Collider;
}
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
// The layer masks a runner's probes tell walls and the ground by.
struct RunnerLayers {
    engine::LayerMask wall;
    engine::LayerMask ground;
};
// The layout of a map from the enabled colliders of `level` and its active children: no chasers
// and no hazards.
NavMap LayoutOf(const engine::GameObject& level, const RunnerLayers& layers);

// The active map's layout from its colliders, sorted by the player's own layer masks. The layout is
// read ten times a second and its colliders rarely come or go: which colliders there are is kept
// while the level's structure stamp stays the same; what they are and where is read afresh every
// time.
class NavMapReader {
public:
    NavMap Read(const GameManager& manager, const PlayerController& player);

private:
    const engine::GameObject* level_ = nullptr;
    std::uint64_t stamp_ = 0;
    std::vector<const engine::Collider*> colliders_;  // the level's enabled ones, in hierarchy order
};
