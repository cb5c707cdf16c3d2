// The runners as the game scene builds them, on the first level's map (map1.json): their bodies,
// probes and tuning carry them up walls, along wall tops, down again and over the vault walls.
#include "flow/GameManager.h"
#include "platform/physics/Collider.h"
#include "platform/storage/SettingsStore.h"
#include "runners/Enemy.h"
#include "runners/PlayerController.h"
#include "scenes/GameScenes.h"
#include "support/SceneTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

using namespace engine;

namespace {

constexpr float kFrame = 1 / 60.0f;
constexpr float kOnTop = 0.03f;  // how far a runner standing on a wall top may sit from it

// A wall of the active map, by the name the map builder gives it.
Bounds WallBounds(const GameManager& manager, const char* name) {
    const Transform* walls = manager.getMapLevel()->transform()->Find("Walls");
    const Transform* wall = walls ? walls->Find(name) : nullptr;
    EXPECT_NE(wall, nullptr) << name;
    return wall ? wall->gameObject()->GetComponent<Collider>()->bounds() : Bounds{};
}

bool Over(const Bounds& wall, const Vector3& at) {
    return at.x > wall.min().x && at.x < wall.max().x && at.z > wall.min().z && at.z < wall.max().z;
}

// Done with the climb and standing on the wall's top.
bool StandsOn(const Runner& runner, const Bounds& wall) {
    const Vector3 at = runner.transform()->position();
    return !runner.leoTuong && !runner.endLeoTuong && Over(wall, at) && std::abs(at.y - wall.max().y) < kOnTop;
}

// The shipped game on a fresh install, loaded up to the first level's menu; the level then
// starts with the enemies asleep, and the pickups are cleared out of the runners' way.
class RunnerRig : public test_kit::SceneTest {
protected:
    RunnerRig() : SceneTest({}, kFrame) {
        StartGame(world);
        for (int frame = 0; frame < 600 && !GameManager::Instance(); ++frame) Frame();
        Frames(90);  // the map's pickups are all placed a second after it starts
    }
    GameManager& Start() {
        GameManager& manager = *GameManager::Instance();
        manager._isTest = true;
        for (const auto& holder : *manager.listsItem) holder->SetActive(false);
        manager.GameStart();
        return manager;
    }
    static void Place(Runner& runner, const Vector3& at, float yaw) {
        runner.transform()->SetPosition(at);
        runner.transform()->SetEulerAngles({0, yaw, 0});
    }
    PlayerController& PlayerAt(const Vector3& at, float yaw) {
        PlayerController& player = *Start().playerController;
        Place(player, at, yaw);
        return player;
    }
    // The scene's enemy, chasing the player parked at `prey`.
    Enemy& ChaserAt(const Vector3& at, float yaw, const Vector3& prey) {
        GameManager& manager = Start();
        PlayerController& player = *manager.playerController;
        player._isLive = false;
        Place(player, prey, 0);
        Enemy& enemy = *manager.enemys.front()->GetComponent<Enemy>();
        Place(enemy, at, yaw);
        enemy._isLive = true;
        enemy.isBeginRun = false;  // at full speed from the first step
        enemy.speed = enemy.speedDefault;
        return enemy;
    }

};

struct Climb {
    const char* wall;
    Vector3 start;
    float yaw;
};

void PrintTo(const Climb& climb, std::ostream* out) { *out << climb.wall; }

class PlayerClimb : public RunnerRig, public ::testing::WithParamInterface<Climb> {};

}  // namespace

TEST_P(PlayerClimb, RunsUpTheWallAheadAndTopsOutOnIt) {
    const Climb& climb = GetParam();
    PlayerController& player = PlayerAt(climb.start, climb.yaw);
    const Bounds wall = WallBounds(*GameManager::Instance(), climb.wall);

    int climbs = 0;
    bool wasClimbing = false;
    const bool onTop = RunUntil(4.0f, [&] {
        if (player.leoTuong && !wasClimbing) ++climbs;
        wasClimbing = player.leoTuong;
        return climbs > 0 && StandsOn(player, wall);
    });
    EXPECT_TRUE(onTop) << "ended at " << player.transform()->position().x << ", "
                       << player.transform()->position().y << ", " << player.transform()->position().z;
    EXPECT_EQ(climbs, 1) << "a top-out that fails drops the runner to climb again";
}

// Each side of the map's walls, and their heights: 0.3, 0.2 (just over the wall probe) and 0.35.
INSTANTIATE_TEST_SUITE_P(Map1, PlayerClimb,
                         ::testing::Values(Climb{"Wall0", {0.3f, 0, 1.3f}, 0}, Climb{"Wall3", {-1.0f, 0, -1.2f}, 180},
                                           Climb{"Wall1", {-0.9f, 0, -0.8f}, -90},
                                           Climb{"Wall2", {0.9f, 0, 0.8f}, 90},
                                           Climb{"Wall11", {-0.6f, 0, -2.5f}, -90},
                                           Climb{"Wall12", {0.6f, 0, -2.5f}, 90}),
                         [](const ::testing::TestParamInfo<Climb>& test) { return std::string(test.param.wall); });

TEST_F(RunnerRig, PlayerRunsAlongAWallTopJumpsOffItsEndAndLandsRunning) {
    const Bounds wall = WallBounds(*GameManager::Instance(), "Wall10");  // 0.45 high, free-standing
    PlayerController& player = PlayerAt({wall.min().x + 0.3f, wall.max().y, wall.center.z}, 90);

    bool jumped = false;
    const bool landed = RunUntil(3.0f, [&] {
        jumped = jumped || player._isJump;
        const Vector3 at = player.transform()->position();
        return jumped && !player._isJump && player.statePlayer == StatePlayer::Run && at.y < kOnTop;
    });
    EXPECT_TRUE(jumped);
    EXPECT_TRUE(landed);
    EXPECT_GT(player.transform()->position().x, wall.max().x) << "off the end it ran to";
}

TEST_F(RunnerRig, PlayerVaultsTheLowWallOfAJumpZone) {
    const Bounds wall = WallBounds(*GameManager::Instance(), "Wall8");  // 0.15 high, zones on both sides
    PlayerController& player = PlayerAt({wall.center.x, 0, wall.min().z - 0.6f}, 0);

    bool climbed = false;
    const bool crossed = RunUntil(1.5f, [&] {
        climbed = climbed || player.leoTuong;
        return player.transform()->position().z > wall.max().z + 0.1f;
    });
    EXPECT_TRUE(crossed);
    EXPECT_FALSE(climbed);
}

TEST_F(RunnerRig, ChaserClimbsAWallAfterThePlayerAndHitsIt) {
    const Bounds wall = WallBounds(*GameManager::Instance(), "Wall0");  // from outside the courtyard
    Enemy& enemy = ChaserAt({0.3f, 0, wall.max().z + 0.3f}, 180, {0.3f, 0, wall.min().z - 0.75f});
    PlayerController& player = *GameManager::Instance()->playerController;
    const int fullHp = player.HpPlayer;

    bool climbed = false, onTop = false;
    const bool hit = RunUntil(6.0f, [&] {
        climbed = climbed || enemy.leoTuong;
        onTop = onTop || StandsOn(enemy, wall);
        return player.HpPlayer < fullHp;
    });
    EXPECT_TRUE(climbed);
    EXPECT_TRUE(onTop);
    ASSERT_TRUE(hit);
    EXPECT_TRUE(player.animAttack->GetCurrentAnimatorStateInfo(0).IsName("attacked")) << "the hurt flash";
}

TEST_F(RunnerRig, ChaserVaultsTheLowWallAfterThePlayer) {
    const Bounds wall = WallBounds(*GameManager::Instance(), "Wall8");
    Enemy& enemy = ChaserAt({wall.center.x, 0, wall.min().z - 0.6f}, 0, {wall.center.x, 0, wall.max().z + 0.6f});

    bool climbed = false;
    const bool crossed = RunUntil(2.5f, [&] {
        climbed = climbed || enemy.leoTuong;
        return enemy.transform()->position().z > wall.max().z + 0.1f;
    });
    EXPECT_TRUE(crossed);
    EXPECT_FALSE(climbed);
}

TEST_F(RunnerRig, ThePlayersShieldStunsAChaserThatComesNear) {
    Enemy& enemy = ChaserAt({0.3f, 0, 0.9f}, 0, {0.3f, 0, 1.3f});
    PlayerController& player = *GameManager::Instance()->playerController;
    const int fullHp = player.HpPlayer;
    player.effElectric->SetActive(true);

    EXPECT_TRUE(RunUntil(1.0f, [&] { return enemy._isStun; }));
    Frames(30);
    EXPECT_EQ(player.HpPlayer, fullHp) << "stunned before it could strike";
    EXPECT_FALSE(player._isStun);
}

TEST_F(RunnerRig, EveryEnemyHasItsOwnId) {
    GameManager& manager = *GameManager::Instance();
    manager.InstanceEnemy(false);
    manager.InstanceEnemy(false);
    ASSERT_EQ(manager.enemys.size(), 3u);
    for (size_t i = 0; i < manager.enemys.size(); ++i) {
        EXPECT_EQ(manager.enemys[i]->GetComponent<Enemy>()->idEnemy, static_cast<int>(i));
    }
}
