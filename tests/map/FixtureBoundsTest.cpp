/*
 * Checks how TriggerLockMove reacts as a runner crosses the edge of a bound volume: a live player
 * is locked outside and unlocked on return, an enemy is told to run back. Bounded() joins a
 * recording runner to the lock, StepTo() teleports it across the edge, and the recorded calls are
 * compared.
 */
#include "map/FixtureScene.h"

#include "map/TriggerLockMove.h"
#include "runners/Enemy.h"
#include "runners/PlayerController.h"

#include <algorithm>
#include <type_traits>
#include <vector>

using engine::GameObject;
using engine::Vector3;

namespace {

class LockablePlayer : public PlayerController {
public:
    // Reports the state the last LockMove left, so the lock sees its own effect; calls also keeps
    // repeats, which the flag alone would hide.
    bool isLockMove() const override { return locked; }
    void LockMove(bool check) override {
        locked = check;
        calls.push_back(check);
    }
    bool locked = false;
    std::vector<bool> calls;
};

class TurningEnemy : public Enemy {
public:
    void RunBack() override { ++runBacks; }
    int runBacks = 0;
};

// A play area of one bound volume spanning x in [-1, 1]; runners step across its edge.
class FixtureBounds : public FixtureScene {
protected:
    FixtureBounds() { TriggerBox("Bounds", {0, 0.5f, 0}, {2, 1, 2}, "boundMove"); }

    template <typename RunnerType>
    RunnerType* Bounded(const std::string& name, const std::string& tag) {
        // The batch stays open until the lock has its runner, since a lock without one is reported
        // as belonging to no runner.
        world.BeginBatch();
        GameObject* body = Runner(name, {0, 0, 0}, tag);
        auto* runner = body->AddComponent<RunnerType>();
        auto* lock = body->AddComponent<TriggerLockMove>();
        if constexpr (std::is_base_of_v<PlayerController, RunnerType>) {
            lock->playerController = runner;
        } else {
            lock->enemy = runner;
        }
        world.EndBatch();
        return runner;
    }
    void StepTo(engine::Component* runner, float x, int frames = 1) {
        runner->transform()->SetPosition({x, 0, 0});
        Frames(frames);
    }
};

}  // namespace

TEST_F(FixtureBounds, APlayerOutsideIsLockedUntilItTouchesTheBoundsAgain) {
    auto* player = Bounded<LockablePlayer>("Player", "Player");
    player->_isLive = true;
    StepTo(player, 0, 3);
    EXPECT_TRUE(player->calls.empty());  // inside and unlocked: nothing to do
    StepTo(player, 3, 5);
    EXPECT_EQ(player->calls, std::vector<bool>{true});
    StepTo(player, 0, 3);
    EXPECT_EQ(player->calls, (std::vector<bool>{true, false}));
}

TEST_F(FixtureBounds, ADeadPlayerIsLeftAlone) {
    auto* player = Bounded<LockablePlayer>("Player", "Player");
    StepTo(player, 0, 2);
    StepTo(player, 3, 2);
    // Locked by hand, so that re-entering would unlock a live player; _isLive is not set here, so
    // no call may arrive.
    player->locked = true;
    StepTo(player, 0, 2);
    EXPECT_TRUE(player->calls.empty());
}

TEST_F(FixtureBounds, AnEnemyRunsBackOncePerExit) {
    auto* enemy = Bounded<TurningEnemy>("Enemy", "enermy");
    for (int exit = 1; exit <= 2; ++exit) {
        StepTo(enemy, 0, 2);
        // Four frames outside still count as one exit; going back to 0 first is what makes the
        // second exit count.
        StepTo(enemy, 3, 4);
        EXPECT_EQ(enemy->runBacks, exit);
    }
}

TEST_F(FixtureBounds, OnlyBoundVolumesCount) {
    auto* player = Bounded<LockablePlayer>("Player", "Player");
    player->_isLive = true;
    // Spans x from 2.9 to 3.1, so the step to 3 enters it and the step to 5 leaves it; neither may
    // unlock or lock.
    TriggerBox("Pickup", {3, 0.1f, 0}, {0.2f, 0.2f, 0.2f}, "item");
    StepTo(player, 0, 2);
    StepTo(player, 3, 2);  // leaves the bounds, enters the pickup
    StepTo(player, 5, 2);  // leaves the pickup
    EXPECT_EQ(player->calls, std::vector<bool>{true});
}

TEST_F(FixtureBounds, ALockOnNoRunnerIsReported) {
    Runner("Orphan", {0, 0, 0}, "Player")->AddComponent<TriggerLockMove>();
    Frame();
    EXPECT_TRUE(log.Contains("belongs to no runner"));
}
