#pragma once
// The guided upgrade tutorial of the main screen: one step per upgrade (hit points, then booster
// from level 2 on, damage from level 3 on). A step darkens the screen around its highlighted
// button, slides its text in and bobs an arrow at it; the click raises that upgrade for a fixed
// 210 gems and moves on. The step reached is saved under "tutorialStep" and only moves forward.
#include "core/BehaviourSingleton.h"
#include "platform/scene/GameObject.h"
#include "platform/schedule/Coroutine.h"

#include <vector>

class UIAnimations;

class TutorialManager : public BehaviourSingleton<TutorialManager> {
public:
    int tutorialStep = 0;  // pending: 0 hit points, 1 booster, 2 damage, 3 or more done
    // Scene data: the overlays of steps 0, 1 and 2, each with an image that darkens the screen
    // and takes every pointer that misses the highlighted button.
    engine::Ref<engine::GameObject> tutorialHP;
    engine::Ref<engine::GameObject> tutorialBooster;
    engine::Ref<engine::GameObject> tutorialDmg;
    bool isTutShow = false;  // a step shows on this main screen; set once, at creation
    std::vector<engine::Ref<UIAnimations>> textAnims;  // one per step: the sliding texts
    float tutTextAnimSpeed = 1.0f;  // seconds of a slide, and of the wait before the next step
    std::vector<engine::Ref<engine::GameObject>> tutUI;  // one per step, hidden on its click
    std::vector<engine::Ref<UIAnimations>> tutorialArrows;  // one per step: the bobbing arrows

    void ShowTutorial();
    void TutorialUpgradeClick();
    void ShowOrHideTutTextAnim(bool show);

    void Start() override;

protected:
    void OnSingletonAwake() override;

private:
    engine::Coroutine hideTutAfterDelay(int step);
    engine::Ref<engine::GameObject> Overlay(int step) const;
    // Saves `step` as done: its upgrade raised, its gems paid and the next step, as one commit;
    // false when that cannot be saved, and then the step is not done.
    static bool SaveStepDone(int step);
    // The current level number: saved completed levels + 1.
    static int CurrentLevel();
};
