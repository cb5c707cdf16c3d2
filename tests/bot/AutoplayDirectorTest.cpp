// The autoplay run loop on a code-built game scene: it presses play, waits for the level's own
// result, records it once the end screen is open, and cuts off a run that never ends.
#include "bot/Autoplay.h"
#include "flow/FlowScene.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "ui/UIController.h"

#include <string>
#include <vector>

namespace {

constexpr int kLevelIndex = 2;  // label 2, map 3, 32 s
constexpr float kLevelSeconds = 32.0f;
constexpr float kStartSequence = AutoplayDirector::kStartSequenceSeconds;

class AutoplayDirectorTest : public FlowScene {
protected:
    void StartLevel() {
        SaveLaunchedProgress(kLevelIndex, 0);
        Create();
        director = StartAutoplay(1, [this](const std::string& line) { lines.push_back(line); });
    }

    AutoplayDirector* director = nullptr;
    std::vector<std::string> lines;
};

}  // namespace

TEST_F(AutoplayDirectorTest, PressesPlayOnceAndRecordsTheLevelsOwnWinWhenTheEndScreenIsOpen) {
    StartLevel();
    RunFor(AutoplayDirector::kPressDelaySeconds + kStartSequence + 0.2f);
    ASSERT_EQ(manager->gameState, GameState::GameStart);
    RunFor(10.0f);
    EXPECT_EQ(manager->gameState, GameState::GameStart) << "the bot never ends a run itself";
    EXPECT_TRUE(lines.empty());

    manager->GameWin();
    RunFor(AutoplayDirector::kEndScreenSeconds);
    EXPECT_TRUE(lines.empty()) << "recorded before the end screen";
    RunFor(0.2f);
    ASSERT_EQ(director->runs().size(), 1u);
    const RunSummary& run = director->runs().front();
    EXPECT_EQ(run.run, 1);
    EXPECT_EQ(run.levelLabel, 2);
    EXPECT_EQ(run.savedLevel, kLevelIndex);
    EXPECT_EQ(run.map, 3);
    EXPECT_EQ(run.mission, "Enemy");
    EXPECT_TRUE(run.won);
    EXPECT_EQ(run.secondsLeft, static_cast<int>(ui->timePlay));
    EXPECT_GT(run.secondsLeft, 0);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines.front(), FormatRunSummary(run));
    EXPECT_TRUE(engine::Application::QuitRequested());
    EXPECT_EQ(CountEvents("game_start"), 1) << "play is pressed once";
}

TEST_F(AutoplayDirectorTest, ASceneThatIsNotReadyIsMadeReadyByPlay) {
    SaveLaunchedProgress(kLevelIndex, 0);
    Create();
    manager->gameState = GameState::GameOver;
    StartAutoplay(1, {});
    RunFor(AutoplayDirector::kPressDelaySeconds + kStartSequence + 0.2f);
    EXPECT_EQ(manager->gameState, GameState::GameStart);
}

TEST_F(AutoplayDirectorTest, ATimeOutIsRecordedAsALossWithItsReason) {
    StartLevel();
    ui->_isTime = true;  // the level clock runs, as the active map's set-up lets it
    RunFor(AutoplayDirector::kPressDelaySeconds + kStartSequence + kLevelSeconds + 0.5f);
    ASSERT_EQ(manager->gameState, GameState::GameOver);
    RunFor(AutoplayDirector::kEndScreenSeconds + 0.2f);
    ASSERT_EQ(director->runs().size(), 1u);
    EXPECT_FALSE(director->runs().front().won);
    EXPECT_EQ(director->runs().front().reason, "time_up");
    EXPECT_EQ(director->runs().front().secondsLeft, 0);
}

TEST_F(AutoplayDirectorTest, ARunThatNeverEndsIsCutOffAsALossWithoutTouchingTheGame) {
    StartLevel();
    RunFor(0.1f);
    ui->_isTime = false;  // the level clock never runs down
    engine::Log::Capture log;
    const float cutOff = AutoplayDirector::kPressDelaySeconds + kStartSequence + kLevelSeconds +
                         AutoplayDirector::kCutOffMarginSeconds;
    RunFor(cutOff - 0.5f);
    EXPECT_TRUE(director->runs().empty());
    RunFor(0.7f);
    ASSERT_EQ(director->runs().size(), 1u);
    EXPECT_FALSE(director->runs().front().won);
    EXPECT_EQ(director->runs().front().reason, "cut_off");
    EXPECT_TRUE(log.Contains("cut off"));
    EXPECT_EQ(manager->gameState, GameState::GameStart);
    EXPECT_EQ(CountEvents("game_lose"), 0);
    EXPECT_TRUE(engine::Application::QuitRequested());
}
