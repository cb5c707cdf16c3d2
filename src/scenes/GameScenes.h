#pragma once
// Registers the game's two scenes: 0 loading, 1 game.
namespace engine {
class World;
}

void RegisterGameScenes(engine::World& world);

// Registers both scenes and asks for scene 0, which is built at the end of the next frame.
void StartGame(engine::World& world);
