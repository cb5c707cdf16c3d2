// A clone of a runner in the middle of a level keeps the scene data and tuning of the original
// and starts its own run.
#include "runners/Enemy.h"
#include "runners/PlayerController.h"
#include "runners/RunnerTestScene.h"

using engine::Vector3;

namespace {

class RunnerClone : public RunnerTestScene {
protected:
    // The level under way for a second, the player steering, hurt once and with a boost running.
    void MidRun() {
        MakePlayer();
        MakeEnemy({0, 0, 4});
        StartLevel();
        PressStick(0, 1);
        RunFor(1.0f);
        player->Attacked(10);
        player->RunFast();
        Frames(2);
    }

    template <typename T>
    static T& CloneOf(const T& original) {
        return *engine::Instantiate(original.gameObject())->template GetComponent<T>();
    }
};

}  // namespace

TEST_F(RunnerClone, ALivePlayersCloneStartsItsOwnRun) {
    MidRun();
    ASSERT_TRUE(player->_isLive);
    ASSERT_TRUE(player->isRunFast);
    ASSERT_NE(player->HpPlayer, 0);
    ASSERT_NE(player->statePlayer, StatePlayer::Idle);

    const PlayerController& copy = CloneOf(*player);

    EXPECT_FALSE(copy._isLive);
    EXPECT_FALSE(copy._isMove);
    EXPECT_FALSE(copy.isRunFast);
    EXPECT_EQ(copy.HpPlayer, 0);
    EXPECT_EQ(copy.MaxHpPlayer, 0);
    EXPECT_EQ(copy.statePlayer, StatePlayer::Idle);
    EXPECT_EQ(copy.targetDiamond, 0);
    EXPECT_TRUE(copy.arrowDiamond.empty());
    // Scene data and tuning are the original's.
    EXPECT_EQ(copy.gameManager.get(), manager);
    EXPECT_EQ(copy.joystick.get(), player->joystick.get());
    EXPECT_EQ(copy.materialBase, player->materialBase);
    EXPECT_EQ(copy.speedDefault, player->speedDefault);
    EXPECT_EQ(copy.force_OverWall, player->force_OverWall);
}

TEST_F(RunnerClone, ALiveEnemysCloneStartsItsOwnRun) {
    MidRun();
    Enemy& chaser = *enemies.front();
    chaser.idCharacter = 2;
    chaser.posTarget = spawnPoints.front()->transform();  // as a hunted runner heading for a pickup
    ASSERT_TRUE(chaser._isLive);
    ASSERT_TRUE(chaser._isChase);

    const Enemy& copy = CloneOf(chaser);

    EXPECT_FALSE(copy._isLive);
    EXPECT_FALSE(copy._isChase);
    EXPECT_TRUE(copy.isBeginRun);
    EXPECT_FALSE(copy.posTarget);
    EXPECT_EQ(copy.statePlayer, StatePlayer::Idle);
    EXPECT_EQ(copy.idCharacter, 2);
    EXPECT_EQ(copy.heigh_Jump, chaser.heigh_Jump);
    EXPECT_EQ(copy.gameManager.get(), manager);
}

TEST_F(RunnerClone, AMapsClonePlacesItsOwnItems) {
    MakePlayer();
    StartLevel();
    Frames(60);  // gems, traps and boosters placed
    map->listItem->emplace_back(map->groupItem);
    const MapSetup& copy = CloneOf(*map);
    EXPECT_NE(copy.listItem, map->listItem);
    EXPECT_NE(copy.listDiamond, map->listDiamond);
    EXPECT_TRUE(copy.listItem->empty());
    EXPECT_EQ(copy.posEnemy.size(), map->posEnemy.size());
}
