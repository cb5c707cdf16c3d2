/*
 * Connects scene numbers to the functions that build them, then starts the game at the loading
 * scene.
 */
#include "scenes/GameScenes.h"

#include "platform/scene/World.h"
#include "scenes/GameScene.h"
#include "scenes/LoadingScene.h"

void RegisterGameScenes(engine::World& world) {
    world.scenes().Register(0, BuildLoadingScene);
    // The lambda supplies the default maps folder, since a default argument is lost when a
    // function is passed itself.
    world.scenes().Register(1, [] { BuildGameScene(); });
}

void StartGame(engine::World& world) {
    RegisterGameScenes(world);
    world.scenes().LoadScene(0);
}
