// Level 1 on the course map with its chaser awake, the player turned round on the menu: it runs
// into the back edge of the play area, is held there, and the chaser runs it down.
#include "platform/analytics/AnalyticsEvent.h"
#include "runners/Enemy.h"
#include "runners/PlayerController.h"
#include "runners/RunnerAnimatorNames.h"
#include "scenes/LevelFlowScene.h"
#include "scenes/LevelFlowTrace.h"
#include "ui/UIController.h"

#include <algorithm>
#include <string>

namespace {

using engine::Vector3;

constexpr float kChaseSeconds = 20.0f;
// A chaser strikes from 0.07 away; by the end of its frame either runner may have moved on.
constexpr float kStrikeDistance = 0.1f;
// A chaser's strike lasts 0.2 s; the next one can only come after it.
constexpr float kStrikeSeconds = 0.2f;

class LevelFlowLoss : public LevelFlowScene {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenLevel());
        player().transform()->SetEulerAngles({0, 180, 0});  // toward the edge just behind its start
        ASSERT_NO_FATAL_FAILURE(StartRun());
    }

    float ChaserDistance() const {
        return Vector3::Distance(firstEnemy().transform()->position(), player().transform()->position());
    }

    // The "lose" parameter of the one "game_lose" event, or "" when there is none.
    std::string LoseReason() const {
        for (const engine::AnalyticsEvent& event : analytics->Events()) {
            if (event.name != "game_lose") continue;
            const auto reason = std::find_if(event.parameters.begin(), event.parameters.end(),
                                             [](const auto& parameter) { return parameter.name == "lose"; });
            if (reason != event.parameters.end()) return std::get<std::string>(reason->value);
        }
        return "";
    }
};

}  // namespace

TEST_F(LevelFlowLoss, ChaserRunsDownThePlayerAndEachStrikeTakesTheLevelsDamage) {
    constexpr size_t kStrikes = 4;
    const int damage = manager().DataLevel.Damage_Enemy;  // 10 on level 1
    HitPointLog hitPoints(player().HpPlayer);
    bool struckWithinReach = true, flashed = true;
    RunUntil(kChaseSeconds, [&] {
        if (hitPoints.Record(player().HpPlayer)) {
            struckWithinReach = struckWithinReach && ChaserDistance() < kStrikeDistance;
            flashed = flashed && player().animAttack->GetCurrentAnimatorStateInfo(0).IsName("attacked");
        }
        return hitPoints.changes().size() >= kStrikes;
    });

    const std::vector<HitPointChange>& strikes = hitPoints.changes();
    ASSERT_EQ(strikes.size(), kStrikes) << "the chaser never caught up; it ended "
                                        << ChaserDistance() << " from the player";
    EXPECT_TRUE(player()._lockMove) << "held at the edge of the play area";
    for (size_t i = 0; i < strikes.size(); ++i) {
        EXPECT_EQ(strikes[i].from - strikes[i].to, damage) << hitPoints.Describe();
        if (i > 0) {
            EXPECT_GE(strikes[i].time - strikes[i - 1].time, kStrikeSeconds) << hitPoints.Describe();
        }
    }
    EXPECT_TRUE(struckWithinReach);
    EXPECT_TRUE(flashed) << "every strike shows the hurt flash";
    EXPECT_EQ(manager().gameState, GameState::GameStart);
}

TEST_F(LevelFlowLoss, PlayerLosesWhenItsHitPointsRunOutNotByTheClock) {
    ASSERT_TRUE(RunUntil(kChaseSeconds, [&] { return manager().gameState != GameState::GameStart; }))
        << "still playing at " << player().HpPlayer << " hit points";
    EXPECT_EQ(manager().gameState, GameState::GameOver);
    EXPECT_EQ(player().HpPlayer, 0);
    EXPECT_FALSE(manager().timeUp);
    EXPECT_GT(UIController::Instance()->timePlay, 0.0f) << "time was left";
    EXPECT_EQ(LoseReason(), "unbloody");
    EXPECT_EQ(EventCount("game_lose"), 1);

    // The end poses, then the end screen two seconds on: the loss stands and the chaser is done.
    RunUntil(2.5f, [] { return false; });
    EXPECT_EQ(manager().gameState, GameState::GameOver);
    EXPECT_EQ(player().HpPlayer, 0);
    EXPECT_EQ(player().statePlayer, StatePlayer::EndGame);
    EXPECT_EQ(AnimState(player()), RunnerAnimator::State::Lose);
    EXPECT_EQ(AnimState(firstEnemy()), RunnerAnimator::State::Win);
    EXPECT_FALSE(firstEnemy()._isLive);
    EXPECT_EQ(EventCount("game_win"), 0);
    EXPECT_EQ(EventCount("game_lose"), 1);
}
