#include "scenes/GameScenes.h"

#include "platform/scene/World.h"

void RegisterGameScenes(engine::World& world) {
    world.scenes().Register(0, [] { engine::GameObject::Create("Loading"); });
    world.scenes().Register(1, [] { engine::GameObject::Create("Game"); });
}
