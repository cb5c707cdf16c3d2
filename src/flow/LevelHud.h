#pragma once
// What the level's flow needs of its HUD and screens: the start sequence, the end screens, the
// level timer and the gem flight. UIController implements it; GameManager finds the scene's
// through Current().
#include "core/HostRef.h"
#include "platform/math/Vector.h"

class LevelHud : public RegisteredHost<LevelHud> {
public:
    virtual ~LevelHud() = default;

    // The level's start sequence, ending in GameManager::GameStart.
    virtual void GameStart() = 0;
    virtual void ShowGameWin() = 0;
    virtual void ShowGameOver() = 0;

    virtual float SecondsLeft() const = 0;
    // Sets the time left, the timer as it is (a continue).
    virtual void SetTimeLeft(float seconds) = 0;
    // Sets the time left and lets the timer run (a map's start).
    virtual void StartTimer(float seconds) = 0;
    virtual void StarFly(const engine::Vector3& worldPosition) = 0;
};
