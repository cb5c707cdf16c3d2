#pragma once
// The player's hold on the play area, checked a little ahead of it: a small trigger that leads
// the body, so the movement lock comes while the runner still stands inside; turning back takes
// the probe, and with it the lock, back into the bounds.
#include "platform/scene/GameObject.h"

class PlayerController;

engine::GameObject* BuildBoundsProbe(engine::GameObject* runnerRoot, PlayerController& player);
