#pragma once
// The player's runner, complete: body, probes, effects, hit-point bar, invisibility looks, the
// HUD it steers with and points from, and its tuning. Registers itself with the GameManager.
#include "platform/ui/Canvas.h"
#include "platform/ui/Joystick.h"

class GameManager;

struct PlayerLinks {
    engine::GameObject* ghostTemplate = nullptr;
    engine::Joystick* joystick = nullptr;
    engine::Canvas* mainUICanvas = nullptr;  // receives the pointer arrows
};

engine::GameObject* BuildPlayer(GameManager& manager, const PlayerLinks& links);
