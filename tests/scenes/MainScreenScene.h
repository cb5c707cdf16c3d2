#pragma once
// The shipped game scene on its main screen, after saved progress of the test's choosing: the
// frames run as the front ends run them (the ad network first), and taps go through the real
// pointer path.
#include "data/PlayerPrefsController.h"
#include "data/PlayerprefSave.h"
#include "platform/device/Device.h"
#include "platform/ads/AdSdk.h"
#include "platform/audio/AudioEngine.h"
#include "scenes/GameScenes.h"
#include "support/SceneTest.h"
#include "ui/UIController.h"

#include <utility>

class MainScreenScene : public test_kit::SceneTest {
protected:
    static constexpr float kLoadingSeconds = 4.5f;

    explicit MainScreenScene(RunOptions options = {}) : SceneTest(std::move(options), 1 / 60.0f) {}

    // Saved progress, then the game from its loading scene to the main screen. Today's daily gift
    // counts as claimed, so its dialog neither covers the screen nor holds a tutorial step back.
    void Launch(int completedLevels, int gems) {
        PlayerPrefsController::setFirtApp(1);
        PlayerprefSave::SetDayOfYear(engine::Device::Now().DayOfYear());
        PlayerPrefsController::SetLevel(completedLevels);
        PlayerPrefsController::SetDiamond(gems - PlayerPrefsController::Diamond());
        StartGame(world);
        Play(kLoadingSeconds);
    }
    void Play(float seconds) {
        for (float t = 0; t < seconds; t += frameSeconds) {
            engine::AdSdk::Instance().Update(frameSeconds);
            Frame();
        }
    }
    static UIController& Ui() { return *UIController::Instance(); }

    engine::AudioEngine audio{engine::AudioEngine::Output::Silent};
};
