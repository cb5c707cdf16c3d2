#pragma once
// The in-level HUD on the main UI canvas: the joystick over the lower part of the screen and the
// level timer at the top. The canvas itself stays up for the pointer arrows; the HUD panel
// (UIController.UIPlayGame) shows when the level starts.
#include "platform/ui/Canvas.h"
#include "platform/ui/Joystick.h"

class UIController;

struct GameHud {
    engine::Canvas* mainUICanvas = nullptr;
    engine::Joystick* joystick = nullptr;
};

// Fills the timer fields of `ui`.
GameHud BuildGameHud(UIController& ui);
