#pragma once
// The autoplay run loop, on an object that survives scene loads. It plays through the screens as
// a thumb would, pressing their buttons through pointer events, as a thrifty player: on the main
// screen the tutorial's steps while they show, the reward screens (RewardVisits), then the
// cheapest upgrade the gems cover (never one by video; the settings are left alone), then play; on
// the win screen it declines a new costume's video offer, takes the five-fold video (when a video
// is available) and then the next level, opening the key chest's boxes when next leads there
// (ChestVisit); on the loss screen one continue by video per attempt (when a video is available),
// else retry. It waits for
// ads on screen to finish before it presses anything. Each attempt's summary is recorded as the
// attempt leaves its end screen; after the wanted number of runs the app is asked to quit (none
// wanted: play on). A run that never ends is cut off after its level time plus a margin, counted
// as lost, and ends the autoplay, so an autoplayed process always finishes.
#include "bot/ChestVisit.h"
#include "bot/RewardVisits.h"
#include "bot/RunSummary.h"
#include "bot/ScreenTaps.h"
#include "platform/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

class GameManager;

class AutoplayDirector final : public engine::Cloneable<AutoplayDirector> {
public:
    // A player's pause on a screen before pressing.
    static constexpr float kPressDelaySeconds = 1.0f;
    // The UI's start sequence, from the press of play to the level clock's start.
    static constexpr float kStartSequenceSeconds = 4.6f;
    // A run is cut off this long after its level time and start sequence, counted from the press.
    static constexpr float kCutOffMarginSeconds = 30.0f;

    int levels = 0;  // runs to play before quitting; 0 plays on
    // Receives each summary line as its run is recorded.
    std::function<void(const std::string&)> onRunRecorded;

    void Update() override;

    const std::vector<RunSummary>& runs() const { return runs_; }

private:
    enum class Phase { WaitingToPress, Playing, EndScreen, Leaving, Done };

    void PressPlay(const GameManager& manager, float now);
    // The main screen's errands before play; true while one is under way.
    bool DoTutorialStep(float now);
    bool BuyCheapestUpgrade(float now);
    void WatchRun(const GameManager& manager, float now);
    void OnEndScreen(const GameManager& manager, float now);
    // Completes the current summary with the run's gems and time left; quits after the last run.
    void Record(const GameManager& manager);
    void EnterPhase(Phase phase, float now);
    // Presses `button` once the screen has settled; true once pressed.
    bool PressWhenSettled(std::string_view button, float now);

    Phase phase_ = Phase::WaitingToPress;
    engine::Ref<GameManager> level_;  // the scene load being played
    float phaseSince_ = 0.0f;
    float cutOffAt_ = 0.0f;
    bool videoAsked_ = false;  // this end screen's video was asked for
    bool upgradeBought_ = false;  // one purchase per visit of the main screen
    RunSummary current_;       // what is known of the run being played
    std::vector<RunSummary> runs_;
    ScreenTaps thumb_;
    RewardVisits rewards_;
    ChestVisit chest_;
    std::vector<std::string> wonBeforePlay_;  // reward notes of this main screen, for the next run
};
