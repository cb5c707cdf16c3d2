// The autoplay run loop on the shipped game scene: it presses the screens' real buttons, takes the
// five-fold video and one continue per attempt when videos are granted, waits for ads, and
// advances through the levels without reloading anything itself.
#include "bot/Autoplay.h"
#include "core/Utils.h"
#include "data/PlayerPrefsController.h"
#include "data/PlayerprefSave.h"
#include "flow/GameManager.h"
#include "platform/ads/AdSdk.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "platform/scene/World.h"
#include "run/RunServices.h"
#include "scenes/GameScenes.h"
#include "ui/UIController.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kLimitSeconds = 400.0f;

class AutoplayDirectorTest : public ::testing::Test {
protected:
    static RunOptions Options(AdFill fill) {
        RunOptions options = RunOptions::Seeded(3);
        options.adFill = fill;
        return options;
    }
    explicit AutoplayDirectorTest(AdFill fill = AdFill::Grant) : services(Options(fill)) {}

    void Start(int levels) {
        StartGame(world);
        director = StartAutoplay(levels, {});
    }
    // Frames until `done` holds or the app is asked to quit; each frame first runs `meddle`.
    void RunUntil(const std::function<bool()>& done, const std::function<void()>& meddle = {}) {
        for (int frame = 0; frame < static_cast<int>(kLimitSeconds / kFrame) && !done(); ++frame) {
            if (meddle) meddle();
            services.ads().Update(kFrame);  // as the front ends do
            world.Frame(kFrame);
        }
    }
    // Runs the level clock down to nothing whenever a level is under way.
    static void RunOutOfTime() {
        const GameManager* manager = GameManager::Instance();
        UIController* ui = UIController::Instance();
        if (manager && ui && manager->gameState == GameState::GameStart && ui->timePlay > 0.2f) ui->timePlay = 0.1f;
    }

    RunServices services;
    World world;
    AutoplayDirector* director = nullptr;
};

class AutoplayWithoutVideos : public AutoplayDirectorTest {
protected:
    AutoplayWithoutVideos() : AutoplayDirectorTest(AdFill::None) {}
};

}  // namespace

TEST_F(AutoplayDirectorTest, WinsAdvanceTheSavedLevelThroughTheFiveFoldVideoAndTheNextButton) {
    Start(2);
    RunUntil([] { return Application::QuitRequested(); });
    ASSERT_EQ(director->runs().size(), 2u);
    int wins = 0;
    for (const RunSummary& run : director->runs()) {
        if (run.won) ++wins;
        EXPECT_EQ(run.x5, run.won) << "a win takes the five-fold video";
    }
    EXPECT_EQ(PlayerPrefsController::Level(), wins);
    EXPECT_EQ(director->runs()[1].savedLevel, director->runs()[0].won ? 1 : 0);
}

TEST_F(AutoplayDirectorTest, ALossIsContinuedOnceByVideoAndThenRetried) {
    Log::Capture log;
    Start(1);
    RunUntil([] { return Application::QuitRequested(); }, RunOutOfTime);
    ASSERT_EQ(director->runs().size(), 1u);
    const RunSummary& run = director->runs().front();
    EXPECT_FALSE(run.won);
    EXPECT_EQ(run.reason, "time_up");
    EXPECT_EQ(run.continues, 1);
    EXPECT_EQ(PlayerPrefsController::Level(), 0);
    // Nothing covers the stick when the bot presses it: not the menu, not a closing ad's overlay.
    EXPECT_FALSE(log.Contains("is not the topmost target"));
}

TEST_F(AutoplayDirectorTest, ALevelWonInTheFrameItIsContinuedEndsOnItsWinScreen) {
    Start(1);
    AdSubscription winAtTheGrant;
    RunUntil([] { return Application::QuitRequested(); }, [&] {
        RunOutOfTime();
        // Once the continue's video shows (the game has subscribed to its grant first): the
        // resumed level is won at the grant, before the bot's next look at it.
        if (winAtTheGrant.id == 0 && services.ads().Showing()) {
            winAtTheGrant = services.ads().events.rewardedVideoRewarded.Subscribe([](const AdPlacement&) {
                if (GameManager* manager = GameManager::Instance()) manager->GameWin();
            });
        }
    });
    ASSERT_EQ(director->runs().size(), 1u) << "the bot left the win screen by its buttons";
    const RunSummary& run = director->runs().front();
    EXPECT_TRUE(run.won);
    EXPECT_EQ(run.continues, 1);
    EXPECT_TRUE(run.x5);
    EXPECT_EQ(PlayerPrefsController::Level(), 1);
}

TEST_F(AutoplayWithoutVideos, ALossIsRetriedAndTheRetryReplaysTheSameLevel) {
    Start(2);
    RunUntil([] { return Application::QuitRequested(); }, RunOutOfTime);
    ASSERT_EQ(director->runs().size(), 2u);
    for (const RunSummary& run : director->runs()) {
        EXPECT_FALSE(run.won);
        EXPECT_EQ(run.continues, 0) << "no video, no continue";
        EXPECT_EQ(run.savedLevel, 0);
    }
}

TEST_F(AutoplayDirectorTest, OnTheMainScreenItDoesTheTutorialAndBuysOnlyWhatItsGemsCover) {
    // Level 3 with every step pending and, after them, gems for exactly one second-level upgrade.
    PlayerPrefsController::setFirtApp(1);
    PlayerPrefsController::SetLevel(2);
    PlayerPrefsController::SetDiamond(3 * 210 + 150);
    // Today's gift taken and the wheel's wait just started: only the tutorial and the upgrade pay.
    PlayerprefSave::SetDayOfYear(Device::Now().DayOfYear());
    PlayerprefSave::SetTimeSpin(300);
    PlayerprefSave::SetTimeStartSpin(Utils::timeNow());
    Start(1);
    bool tookVideo = false;
    RunUntil([] { return GameManager::Instance() && GameManager::Instance()->gameState == GameState::GameStart; },
             [&] {
                 const UIController* ui = UIController::Instance();
                 tookVideo = tookVideo || (ui && ui->typeReward == TypeRewardVideo::upgrate);
             });
    EXPECT_EQ(PlayerPrefs::GetInt("tutorialStep"), 3);
    EXPECT_EQ(PlayerPrefsController::LevelHitpoint() + PlayerPrefsController::LevelDamage() +
                  PlayerPrefsController::LevelBooster(),
              4) << "three tutorial steps and one purchase";
    EXPECT_EQ(PlayerPrefsController::Diamond(), 0);
    EXPECT_FALSE(tookVideo) << "never an upgrade by video";
}
