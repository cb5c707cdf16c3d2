/*
 * Checks how an enemy's speed boost starts, lasts and ends, for a chaser and for the hunted enemy.
 * The chaser tests first run the start ramp out with no runner to steer at, then call RunFast and
 * watch speed and countTimeGhost. The hunted test gets its boost by running into a pickup, and
 * there the raised speed outlives the boost.
 */
#include "runners/EnemyTestScene.h"

#include "data/PlayerPrefsController.h"

#include <string>

namespace {

class EnemyBoost : public EnemyTestScene {
protected:
    // A ramped-up chaser running straight along +z.
    Enemy& RampedChaser() {
        Enemy& enemy = PlaceRunners({}, {-3, 0, -3}, false);
        Begin();
        manager->objectIsRunner = nullptr;
        RunUntilRamped(enemy);
        return enemy;
    }
};

struct CycleCase {
    int booster;
    int cycles;
};

class EnemyBoostCycles : public EnemyBoost, public ::testing::WithParamInterface<CycleCase> {};

// The counter grows by 0.06 per cycle; the last cycle's growth and its reset come in one step.
TEST_P(EnemyBoostCycles, LastAsManyCyclesAsThePlayersBoosterAllows) {
    Enemy& enemy = RampedChaser();
    PlayerPrefsController::SetBoosterPlayer(GetParam().booster);
    const float before = enemy.speed;
    enemy.RunFast();
    int grown = 0;
    float last = enemy.countTimeGhost;
    // The boost is over once the speed is back. The frame limit turns a boost that does not end
    // into a failed check below instead of a hang.
    for (int frame = 0; enemy.speed != before && frame < 1000; ++frame) {
        Frames(1);
        if (enemy.countTimeGhost > last) ++grown;
        last = enemy.countTimeGhost;
    }
    EXPECT_EQ(enemy.speed, before);
    // The reset hides the last cycle's growth, so 50 rises seen mean 51 cycles, and none means 1.
    EXPECT_EQ(grown + 1, GetParam().cycles);
    EXPECT_EQ(enemy.countTimeGhost, 0.0f);
}

// 99 behaves like 0 and 199 like 100, so the length jumps between 99 and 100 and does not grow
// with every point.
INSTANTIATE_TEST_SUITE_P(Boosters, EnemyBoostCycles,
                         ::testing::Values(CycleCase{0, 1}, CycleCase{99, 1}, CycleCase{100, 51}, CycleCase{199, 51}),
                         [](const auto& caseInfo) { return "Booster" + std::to_string(caseInfo.param.booster); });

TEST_F(EnemyBoost, AChasersBoostIsHalfAsFastAgainAndEndsBackAtItsSpeed) {
    Enemy& enemy = RampedChaser();
    PlayerPrefsController::SetBoosterPlayer(100);
    enemy.speed = 0.8f;
    enemy.RunFast();
    EXPECT_FLOAT_EQ(enemy.speed, 1.2f);
    EXPECT_FLOAT_EQ(enemy.speedOldGhost, 0.8f);
    RunFor(1.0f);
    EXPECT_FLOAT_EQ(enemy.speed, 1.2f);
    RunFor(3.0f);
    EXPECT_FLOAT_EQ(enemy.speed, 0.8f);
}

TEST_F(EnemyBoost, TheHuntedEnemyKeepsEveryEnergyBoostForGood) {
    Enemy& enemy = PlaceRunners({}, {-3, 0, -3}, true);
    Create();
    engine::GameObject* energy = AddPickup(ItemType::Enerzy, {0, 0, 0.3f});
    Begin();
    ASSERT_EQ(enemy.posTarget.get(), PickupOf(energy)->transform());
    const float before = enemy.speed;
    RunFor(0.5f);
    ASSERT_FALSE(PickupOf(energy)->activeSelf()) << "taken";
    EXPECT_FLOAT_EQ(enemy.speed, 1.5f * before);
    RunFor(1.0f);
    EXPECT_FLOAT_EQ(enemy.speed, 1.5f * before) << "the boost is over but its speed stays";
    EXPECT_EQ(enemy.countTimeGhost, 0.0f);
}

}  // namespace
