#pragma once
// Registers the game's two scenes: 0 loading, 1 game.
namespace engine {
class World;
}

void RegisterGameScenes(engine::World& world);
