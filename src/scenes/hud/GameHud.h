#pragma once
// The in-level HUD on the main UI canvas: the joystick over the lower part of the screen, the
// level timer and level at the top and the gem row under them. The canvas itself stays up for the pointer arrows; the HUD panel
// (UIController.UIPlayGame) shows when the level starts.
#include "platform/ui/Canvas.h"
#include "platform/ui/Joystick.h"

class UIController;

struct GameHud {
    engine::Canvas* mainUICanvas = nullptr;
    engine::Joystick* joystick = nullptr;
};

// Fills the HUD fields of `ui`: timer, level text and gem rows.
GameHud BuildGameHud(UIController& ui);
void BuildGemRows(UIController& ui, engine::Transform* hud);
