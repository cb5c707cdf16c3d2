#include "bot/AutoplayDirector.h"

#include "core/Utils.h"
#include "data/PlayerPrefsController.h"
#include "flow/GameManager.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "ui/UIController.h"

#include <algorithm>

namespace {

// Lets the end screen's delayed call run before the run is recorded.
constexpr float kEndScreenSettleSeconds = 0.1f;

}  // namespace

void AutoplayDirector::Update() {
    if (phase_ == Phase::Done) return;
    GameManager* manager = GameManager::Instance();
    if (!manager) return;  // not in the game scene
    const float now = engine::Time::time;
    if (manager != level_.get()) {
        level_ = manager;
        EnterPhase(Phase::WaitingToPress, now);
    }
    switch (phase_) {
        case Phase::WaitingToPress:
            if (now - phaseSince_ >= kPressDelaySeconds) PressPlay(*manager, now);
            break;
        case Phase::Playing:
            WatchRun(*manager, now);
            break;
        case Phase::Ended:
            if (now - phaseSince_ >= kEndScreenSeconds + kEndScreenSettleSeconds) {
                Record();
                Replay();
            }
            break;
        case Phase::WaitingForLevel:
        case Phase::Done:
            break;
    }
}

void AutoplayDirector::PressPlay(GameManager& manager, float now) {
    // What the menu's play control does: the UI's start sequence, which ends in GameStart.
    if (manager.gameState != GameState::GameReady) {
        manager.GameReady();
    } else if (UIController* ui = UIController::Instance()) {
        ui->GameStart();
    } else {
        engine::Log::Info("autoplay: the game scene has no UIController; play cannot be pressed");
    }
    current_ = RunSummary{};
    current_.run = static_cast<int>(runs_.size()) + 1;
    current_.levelLabel = manager.DataLevel.Level;
    current_.savedLevel = PlayerPrefsController::Level();
    current_.map = manager.DataLevel.Map;
    current_.mission = manager.isMapChase ? "Catch" : std::string(Utils::Trim(manager.DataLevel.Mission_Enemy));
    cutOffAt_ = now + kStartSequenceSeconds + static_cast<float>(std::max(0, manager.DataLevel.Time_LV)) +
                kCutOffMarginSeconds;
    EnterPhase(Phase::Playing, now);
}

void AutoplayDirector::WatchRun(const GameManager& manager, float now) {
    if (manager.gameState == GameState::GameWin || manager.gameState == GameState::GameOver) {
        // The result as the level ended, whatever late calls do to the state afterwards.
        current_.won = manager.gameState == GameState::GameWin;
        current_.reason = current_.won ? "" : manager.timeUp ? "time_up" : "unbloody";
        EnterPhase(Phase::Ended, now);
        return;
    }
    if (now < cutOffAt_) return;
    engine::Log::Info("autoplay: run {} has not ended {:.0f} s after play was pressed; cut off and counted as lost",
                      current_.run, now - phaseSince_);
    current_.won = false;
    current_.reason = "cut_off";
    Record();
    Replay();
}

void AutoplayDirector::Record() {
    current_.gems = Utils::DiamondGameplay;
    const UIController* ui = UIController::Instance();
    current_.secondsLeft = ui ? std::max(0, static_cast<int>(ui->timePlay)) : 0;
    runs_.push_back(current_);
    if (onRunRecorded) onRunRecorded(FormatRunSummary(current_));
}

void AutoplayDirector::Replay() {
    if (levels > 0 && static_cast<int>(runs_.size()) >= levels) {
        EnterPhase(Phase::Done, engine::Time::time);
        engine::Application::Quit();
        return;
    }
    // What the end screen's button does: load the active scene again.
    engine::SceneManager::Load(engine::SceneManager::ActiveSceneIndex());
    EnterPhase(Phase::WaitingForLevel, engine::Time::time);
}

void AutoplayDirector::EnterPhase(Phase phase, float now) {
    phase_ = phase;
    phaseSince_ = now;
}
