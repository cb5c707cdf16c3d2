/*
 * Drives a GameManager through the start, win, loss, continue and back key of a level, and judges
 * it by its state, the analytics events it leaves and the objects in the scene. Most tests begin
 * from Playing(), which puts a started run into a known condition, and compare what is reported
 * with RunParams(), which lists that same condition as event parameters; the two must be changed
 * together. Progress, level records and test mode are set before Create(), and the run is altered
 * only afterwards. Parameterised suites cover calls that arrive outside play, where enemies stand
 * after a continue, and the back key.
 */
#include "core/Utils.h"
#include "data/PlayerPrefsController.h"
#include "flow/FlowScene.h"
#include "platform/ads/AdSdk.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "runners/Enemy.h"
#include "runners/PlayerController.h"
#include "ui/UIController.h"

#include <climits>
#include <cstdint>
#include <ostream>

using engine::AnalyticsParameter;
using Params = std::vector<AnalyticsParameter>;

namespace {

AnalyticsParameter Int(const char* name, std::int64_t value) { return {name, value}; }
AnalyticsParameter Text(const char* name, const char* value) { return {name, std::string(value)}; }

// Level 3 (0-based) on map 1 in costume 2, with 3 gems taken and 12.7 s left.
Params RunParams() {
    // Events are compared as whole vectors, so the order and number of entries count as much as
    // the values. The last entry is the 12.7 s set in Playing() cut to whole seconds: 12, where
    // rounding would give 13.
    return {Int("id_player", 2),       Int("level", 3),         Int("id_map", 1),
            Text("mode_map", "Enemy"), Int("diamond_collect", 3), Int("time_play", 12)};
}

class GameManagerRun : public FlowScene {
protected:
    // Gems and time are set after GameStart() because starting a run puts the gem count back to 0;
    // set earlier, the 3 would be lost and no event would match RunParams().
    GameManager& Playing() {
        SaveLaunchedProgress(3, 2);
        Create();
        manager->GameStart();
        Utils::DiamondGameplay = 3;
        ui->timePlay = 12.7f;
        return *manager;
    }
};

}  // namespace

TEST_F(GameManagerRun, GameStartWakesTheRunnersRequestsAnAdAndReportsTheStart) {
    SaveLaunchedProgress(3, 2);
    PlayerPrefsController::SetLevelHitpoint(2);
    PlayerPrefsController::SetLevelBooster(4);
    // The two damage settings differ so the test can tell them apart: the start event must carry
    // the player's 25 as level_damage, not this 1.
    PlayerPrefsController::SetLevelDamage(1);
    PlayerPrefsController::SetDamagePlayer(25);
    GameManager& gm = Create();
    // Leftovers of an earlier run, planted so that the resets made by GameStart() can be seen.
    gm.timeUp = true;
    Utils::DiamondGameplay = 9;

    gm.GameStart();

    EXPECT_EQ(gm.gameState, GameState::GameStart);
    EXPECT_FALSE(gm.timeUp);
    EXPECT_EQ(Utils::DiamondGameplay, 0);
    EXPECT_TRUE(gm.playerController->_isLive);
    EXPECT_TRUE(SceneEnemy()._isLive);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"fullads_request", "game_start"}));
    EXPECT_EQ(LastEvent("fullads_request")->parameters, (Params{Text("", "")}));
    EXPECT_EQ(LastEvent("game_start")->parameters,
              (Params{Int("id_player", 2), Int("level", 3), Int("id_map", 1), Text("mode_map", "Enemy"),
                      Int("level_health", 2), Int("level_speed_booster", 4), Int("level_damage", 25)}));
}

TEST_F(GameManagerRun, GameStartOnlyStartsAReadyRunAndTestModeLeavesTheEnemiesAsleep) {
    isTest = true;
    GameManager& gm = Create();
    // From any state but GameReady the start must be ignored; GameReady() below is what makes a
    // finished run startable again.
    gm.gameState = GameState::GameOver;
    gm.GameStart();
    EXPECT_EQ(gm.gameState, GameState::GameOver);
    EXPECT_EQ(CountEvents("game_start"), 0);

    gm.GameReady();
    EXPECT_EQ(gm.gameState, GameState::GameReady);
    gm.GameStart();
    EXPECT_EQ(gm.gameState, GameState::GameStart);
    EXPECT_FALSE(SceneEnemy()._isLive);
}

TEST_F(GameManagerRun, AWinIsReportedOnceAndOpensOneEndScreenTwoSecondsLater) {
    GameManager& gm = Playing();

    gm.GameWin();
    // The repeat must neither report a second win nor schedule a second end screen.
    gm.GameWin();

    EXPECT_EQ(gm.gameState, GameState::GameWin);
    EXPECT_EQ(CountEvents("game_win"), 1);
    EXPECT_EQ(LastEvent("game_win")->parameters, RunParams());
    EXPECT_FALSE(SceneEnemy()._isLive);
    EXPECT_FALSE(SceneEnemy()._isMove);

    // 1.9 s and then 0.2 s bracket the two-second delay. The failed ad request marks the moment
    // the end screen opens, so it must be absent at 1.9 s and present at 2.1 s.
    RunFor(1.9f);
    EXPECT_EQ(CountEvents("fullads_request_failed"), 0);
    EXPECT_TRUE(playerRing->activeSelf());  // the bar went with the win pose; the ring waits for the end screen
    RunFor(0.2f);
    EXPECT_EQ(CountEvents("fullads_request_failed"), 1);
    EXPECT_FALSE(engine::AdSdk::Instance().Showing()) << "no interstitial was ready, so none shows";
    EXPECT_FALSE(playerHp->activeSelf());
    EXPECT_FALSE(playerRing->activeSelf());
    // Long enough for an end screen scheduled by the second GameWin() to show up as another ad
    // event.
    RunFor(3.0f);
    EXPECT_EQ(CountEvents("fullads_request_failed") + CountEvents("fullads_request_success"), 1);
}

TEST_F(GameManagerRun, ALossReportsItsReasonOncePerLoss) {
    GameManager& gm = Playing();

    gm.GameOver();
    gm.GameOver();
    ASSERT_EQ(CountEvents("game_lose"), 1);
    Params death = RunParams();
    death.push_back(Text("lose", "unbloody"));
    EXPECT_EQ(LastEvent("game_lose")->parameters, death);
    EXPECT_EQ(gm.gameState, GameState::GameOver);
    EXPECT_FALSE(SceneEnemy()._isLive);

    // Without the continue the run stays lost and a further GameOver() reports nothing, as the
    // repeated call above shows.
    gm.GameContinue();
    gm.timeUp = true;  // as the level timer does before it ends the run
    // Continuing refilled the clock, so the time is put back to match the 12 s in RunParams(). The
    // gem count needs no such repair, as it survives the continue.
    ui->timePlay = 12.7f;
    gm.GameOver();
    ASSERT_EQ(CountEvents("game_lose"), 2);
    Params timeOut = RunParams();
    timeOut.push_back(Text("lose", "time_up"));
    EXPECT_EQ(LastEvent("game_lose")->parameters, timeOut);
}

TEST_F(GameManagerRun, GameContinueOnlyResumesALostRun) {
    GameManager& gm = Playing();
    for (GameState state : {GameState::GameReady, GameState::GameStart, GameState::GameWin}) {
        gm.gameState = state;
        gm.GameContinue();
        EXPECT_EQ(gm.gameState, state);
    }
    EXPECT_EQ(CountEvents("game_continue"), 0);

    // The loop ends in GameWin, where a loss would be ignored, so play is restored first.
    gm.gameState = GameState::GameStart;
    gm.GameOver();
    gm.GameContinue();
    EXPECT_EQ(gm.gameState, GameState::GameStart);
    // The event still carries 12 s although the clock reads 33 afterwards: it reports the time
    // left at the loss, before the refill.
    EXPECT_EQ(LastEvent("game_continue")->parameters, RunParams());
    EXPECT_EQ(ui->timePlay, 33.0f) << "the full time of record 3";
}

namespace {

// A blow or a fall that lands after the level has ended (the end screen, the key chest) or before
// it began.
struct LateEndingCase {
    // Also becomes the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* label;
    GameState stateAtTheLateCall;
    bool lateCallIsABlowToThePlayer;  // else the last enemy falls
};
// Lets GoogleTest print the label in place of the struct's raw bytes.
std::ostream& operator<<(std::ostream& out, const LateEndingCase& c) { return out << c.label; }

class GameManagerLateEnding : public GameManagerRun, public ::testing::WithParamInterface<LateEndingCase> {};

}  // namespace

TEST_P(GameManagerLateEnding, ChangesNothingOutsideAPlayedLevel) {
    GameManager& gm = Playing();
    const GameState state = GetParam().stateAtTheLateCall;
    if (state == GameState::GameWin) gm.GameWin();
    if (state == GameState::GameOver) gm.GameOver();
    // Playing() has already started the run, so this state is set by hand; a win or loss goes
    // through its real call to bring up its end screen.
    if (state == GameState::GameReady) gm.gameState = GameState::GameReady;
    RunFor(2.1f);  // the end screen, if any, is up
    // Taken once the end screen has opened, so its own events belong to the baseline and only
    // later ones count as a change.
    const std::vector<std::string> before = EventNames();

    // The runners report to this level, as the game scene's do.
    if (GetParam().lateCallIsABlowToThePlayer) {
        gm.playerController->gameManager = &gm;
        // The largest int, so that one blow outweighs any hit points.
        gm.playerController->Attacked(INT_MAX);
    } else {
        SceneEnemy().gameManager = &gm;
        SceneEnemy().Attacked(INT_MAX);
    }
    // Outlasts the two-second delay again, so a wrongly scheduled end screen would have added its
    // events by now.
    RunFor(2.1f);

    EXPECT_EQ(gm.gameState, state);
    EXPECT_EQ(EventNames(), before) << "no second result reported, no second end screen opened";
}

INSTANTIATE_TEST_SUITE_P(GameManagerRun, GameManagerLateEnding,
                         ::testing::Values(LateEndingCase{"KilledOnTheWinScreen", GameState::GameWin, true},
                                           LateEndingCase{"EnemyFallsOnTheLossScreen", GameState::GameOver, false},
                                           LateEndingCase{"KilledBeforePlay", GameState::GameReady, true},
                                           LateEndingCase{"EnemyFallsBeforePlay", GameState::GameReady, false}),
                         [](const auto& test) { return std::string(test.param.label); });

namespace {

struct ContinueCase {
    const char* label;
    const char* missionEnemy;
    bool timeUp;
    // The expected outcome: false only when a "Catch" level is lost on time; the other three
    // pairings send the enemies back.
    bool enemiesReturn;
};
std::ostream& operator<<(std::ostream& out, const ContinueCase& c) { return out << c.label; }

class GameManagerContinue : public FlowScene, public ::testing::WithParamInterface<ContinueCase> {};

}  // namespace

TEST_P(GameManagerContinue, EnemiesReturnToTheirSpawnPointsUnlessACatchLevelTimedOut) {
    spawnPointCount = 2;
    levels[0].Mission_Enemy = GetParam().missionEnemy;
    GameManager& gm = Create();
    gm.GameStart();
    // With the enemy already in the scene this makes three, one more than the spawn points, so the
    // index has to wrap: 2 % 2 = 0.
    gm.InstanceEnemy(false);
    gm.InstanceEnemy(false);
    ASSERT_EQ(gm.enemys.size(), 3u);
    // A place apart from the spawn points, so that staying and returning give different positions.
    const engine::Vector3 away{40.0f, 0.0f, 40.0f};
    for (auto& enemy : gm.enemys) enemy->transform()->SetPosition(away);

    // Set before GameOver(), since GameStart() cleared it and the loss has to count as a timeout
    // in these cases.
    gm.timeUp = GetParam().timeUp;
    gm.GameOver();
    gm.GameContinue();

    // Enemy i goes to spawn point i; the map has no point 2, so the third enemy takes point 0.
    const std::vector<engine::Vector3> expected =
        GetParam().enemiesReturn
            ? std::vector<engine::Vector3>{spawnPoints[0]->position(), spawnPoints[1]->position(),
                                           spawnPoints[0]->position()}
            : std::vector<engine::Vector3>{away, away, away};
    for (size_t i = 0; i < gm.enemys.size(); ++i) {
        EXPECT_EQ(gm.enemys[i]->transform()->position(), expected[i]) << "enemy " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(GameManagerContinues, GameManagerContinue,
                         ::testing::Values(ContinueCase{"CatchTimeUp", "Catch", true, false},
                                           ContinueCase{"CatchDeath", "Catch", false, true},
                                           ContinueCase{"GemsTimeUp", "Enemy", true, true},
                                           ContinueCase{"GemsDeath", "Enemy", false, true}),
                         [](const auto& test) { return std::string(test.param.label); });

class BackKey : public FlowScene, public ::testing::WithParamInterface<GameState> {};

TEST_P(BackKey, QuitsInEveryState) {
    GameManager& gm = Create();
    gm.gameState = GetParam();
    // A frame without the key first, so the quit seen later can only come from the press.
    Frame();
    EXPECT_FALSE(engine::Application::QuitRequested());
    engine::Input::BackKey();
    Frame();
    EXPECT_TRUE(engine::Application::QuitRequested());
}

INSTANTIATE_TEST_SUITE_P(GameManagerRun, BackKey,
                         ::testing::Values(GameState::Null, GameState::GameReady, GameState::GameStart,
                                           GameState::GameOver, GameState::GameWin));

TEST_F(GameManagerRun, ALoadedInterstitialIsShownWithTheEndScreen) {
    GameManager& gm = Playing();
    // Has to come after the start, which makes the request, and before the end screen looks for an
    // ad.
    services.ads().Update(0.0f);  // the load requested at the start completes
    gm.GameOver();
    RunFor(2.1f);
    EXPECT_EQ(CountEvents("fullads_request_success"), 1);
    EXPECT_EQ(CountEvents("fullads_request_failed"), 0);
    ASSERT_TRUE(services.ads().Showing().has_value());
    EXPECT_EQ(services.ads().Showing()->kind, engine::AdKind::Interstitial);
}

TEST_F(GameManagerRun, WithoutAFillTheEndScreenOpensWithoutAnInterstitial) {
    services.SetAdFill(engine::AdFill::None);
    engine::AdSdk& noFill = services.ads();
    noFill.Init("flow-test");
    GameManager& gm = Playing();
    // The same step as in the loaded case, so the missing fill is what makes the outcome differ.
    noFill.Update(0.0f);
    gm.GameWin();
    RunFor(2.1f);
    EXPECT_EQ(CountEvents("fullads_request_failed"), 1);
    EXPECT_FALSE(noFill.Showing().has_value());
    EXPECT_FALSE(playerHp->activeSelf()) << "the end screen is handed over anyway";
}
