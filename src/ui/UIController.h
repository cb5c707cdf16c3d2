#pragma once
// The game scene's UI: main screen, level start, HUD and end-of-level screens.
#include "core/BehaviourSingleton.h"
#include "platform/animation/WarnOnce.h"
#include "platform/math/Vector.h"
#include "platform/scene/GameObject.h"
#include "platform/schedule/Coroutine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <vector>

class UIController : public BehaviourSingleton<UIController> {
public:
    engine::Ref<engine::GameObject> UIPlayGame;  // the in-level HUD (scene data)
    // Level timer (scene data: the text, the bar and its five colours, full to nearly empty).
    engine::Ref<engine::Text> txtTime;
    engine::Ref<engine::Image> fillTime;
    std::vector<engine::Color> colorsChange;
    float timePlay = 60.0f;     // seconds left in the level
    float tempTimePlay = 0.0f;  // the level's full time: the bar's 100 %
    bool _isTime = false;       // the timer may run; set by the map set-up

    void OnEnable() override;
    void Update() override;

    // Main screen: refreshes what depends on saved progress a moment after the UI shows.
    void showUiUpdate();
    // Turns the three saved upgrade levels into the player's stored stats (hit points, damage,
    // booster percentage), which the runners read when a level starts.
    void ShowItemUpgrade();

    // Start of a level: the mission pose, the camera zoom-out, then GameManager.GameStart.
    void GameStart();
    // Advances and shows the level timer; a time-out loses the level.
    void loadTimePlay();
    // A gem the player took at `worldPosition` flies to the counter.
    void StarFly(const engine::Vector3& worldPosition);
    void ShowGameWin();
    void ShowGameOver();

private:
    engine::Coroutine hideModeAfterDelay();
    void ShowTimeBar(float fill);

    engine::WarnOnce warn_;
};
