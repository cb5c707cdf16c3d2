#pragma once
// The autoplay run loop, on an object that survives scene loads. In each fresh load of the game
// scene it presses play, waits for the level's own win or loss, and once the end screen is open
// records a summary and replays (reloads the active scene). After the wanted number of runs it
// asks the app to quit; with none wanted it plays on. A run that never ends is cut off after its
// level time plus a margin and counted as lost, so an autoplayed process always finishes.
#include "bot/RunSummary.h"
#include "platform/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

class GameManager;

class AutoplayDirector final : public engine::Cloneable<AutoplayDirector> {
public:
    // A player's pause on the menu before pressing play.
    static constexpr float kPressDelaySeconds = 1.0f;
    // GameManager opens the end screen this long after the result.
    static constexpr float kEndScreenSeconds = 2.0f;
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
    enum class Phase { WaitingForLevel, WaitingToPress, Playing, Ended, Done };

    void PressPlay(GameManager& manager, float now);
    void WatchRun(const GameManager& manager, float now);
    // Completes the current summary, its result already set, with the run's gems and time left.
    void Record();
    void Replay();
    void EnterPhase(Phase phase, float now);

    Phase phase_ = Phase::WaitingForLevel;
    engine::Ref<GameManager> level_;  // the scene load being played
    float phaseSince_ = 0.0f;
    float cutOffAt_ = 0.0f;
    RunSummary current_;  // what is known of the run being played
    std::vector<RunSummary> runs_;
};
