#pragma once
// The game scene's UI: main screen, level start, HUD and end-of-level screens.
#include "core/BehaviourSingleton.h"

class UIController : public BehaviourSingleton<UIController> {
public:
    float timePlay = 60.0f;  // seconds left in the level

    void GameStart();
    void ShowGameWin();
    void ShowGameOver();
};
