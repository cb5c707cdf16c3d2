/*
 * Checks how an enemy slides, climbs and jumps, and which of these events still work during a
 * stun. RunningEnemy brings a chaser or the hunted enemy to a steady run along +z, and the tests
 * then put a zone or wall in its path or call the event methods directly. The role matters after a
 * slide: DefaultRun restores a chaser's speed but leaves the hunted enemy at climbing speed.
 */
#include "runners/EnemyTestScene.h"

#include <string>

using engine::Vector3;

namespace {

class EnemyParkour : public EnemyTestScene {
protected:
    // An enemy running straight along +z: a chaser with no runner to steer at, ramped up, or the
    // hunted enemy on a map without pickups.
    Enemy& RunningEnemy(bool hunted) {
        Enemy& enemy = PlaceRunners({}, {-3, 0, -3}, hunted);
        Begin();
        if (hunted) {
            Frames(2);  // running, and standing on the ground as far as it knows
        } else {
            manager->objectIsRunner = nullptr;
            RunUntilRamped(enemy);
        }
        return enemy;
    }
};

struct SlideCase {
    const char* name;
    bool hunted;
    bool speedBackAfterTheSlide;
};

class EnemySlide : public EnemyParkour, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(EnemySlide, SlidesAtClimbingSpeed) {
    Enemy& enemy = RunningEnemy(GetParam().hunted);
    // Centred 0.1 ahead of the enemy, so it is reached within the 0.2 s that follow.
    AddZone("slide", enemy.transform()->position() + Vector3{0, 0.1f, 0.1f}, {0.5f, 0.3f, 0.05f});
    RunFor(0.2f);
    EXPECT_TRUE(enemy.isAction);
    EXPECT_FLOAT_EQ(enemy.speed, enemy.speedClimb);

    enemy.EndAction();  // what the slide clip sends at its end
    enemy.DefaultRun();
    EXPECT_FALSE(enemy.isAction);
    EXPECT_FLOAT_EQ(enemy.speed, GetParam().speedBackAfterTheSlide ? enemy.speedDefault : enemy.speedClimb);
}

INSTANTIATE_TEST_SUITE_P(Roles, EnemySlide,
                         ::testing::Values(SlideCase{"Chaser", false, true}, SlideCase{"Hunted", true, false}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(EnemyParkour, ClimbsAWallItRunsIntoEvenDuringAnAction) {
    Enemy& enemy = RunningEnemy(true);
    const float startZ = enemy.transform()->position().z;
    AddWall({0, 0.5f, startZ + 0.3f}, {1.0f, 1.0f, 0.1f});
    enemy.isAction = true;  // a slide, say, that has not ended yet
    for (int frame = 0; !enemy.leoTuong && frame < 50; ++frame) Frames(1);
    ASSERT_TRUE(enemy.leoTuong);
    EXPECT_EQ(enemy.statePlayer, StatePlayer::Climb);
    // While climbing, the body is kinematic and _isMove is off, yet the enemy rises, so the climb
    // moves it without the normal run.
    EXPECT_TRUE(enemy.rig->isKinematic());
    EXPECT_FALSE(enemy._isMove);
    const float startY = enemy.transform()->position().y;
    Frames(10);
    EXPECT_GT(enemy.transform()->position().y, startY + 0.05f);
}

TEST_F(EnemyParkour, AStunnedEnemyOnlyTakesTheEventsThatDoNotSetItMoving) {
    Enemy& enemy = RunningEnemy(false);
    enemy.Stun(true, false);
    // The state of a climb in progress is set by hand, so that each of the next three calls would
    // have something to change if the stun did not block it.
    enemy.isAction = true;
    enemy.leoTuong = true;
    enemy.statePlayer = StatePlayer::Climb;

    enemy.ResetLeoTuong();
    enemy.ResetJump();
    enemy.DefaultRun();
    EXPECT_TRUE(enemy.leoTuong);
    EXPECT_FALSE(enemy._isMove);
    EXPECT_EQ(enemy.statePlayer, StatePlayer::Climb);

    // The chaser's ramp is already over, which ClimbStart needs before it changes the speed.
    enemy.ClimbStart();
    EXPECT_FLOAT_EQ(enemy.speed, enemy.speedClimb);
    enemy.EndAction();
    EXPECT_FALSE(enemy.isAction);
}

TEST_F(EnemyParkour, AJumpPadLaunchesTheEnemyOnlyWhenItIsNotAlreadyJumping) {
    Enemy& enemy = RunningEnemy(true);
    enemy.JumpItem();
    EXPECT_EQ(enemy.statePlayer, StatePlayer::Jump);
    EXPECT_TRUE(enemy._isJump);
    EXPECT_FLOAT_EQ(enemy.speed, 1.5f * enemy.speedDefault) << "even for the hunted enemy";
    // Gives the launch time to show in the body's velocity while the enemy is still on its way up.
    Frames(3);
    const float rising = enemy.rig->velocity().y;
    ASSERT_GT(rising, 0.0f);
    enemy.JumpItem();
    // No frame runs between the two readings, so a difference could only come from the second
    // JumpItem call.
    EXPECT_FLOAT_EQ(enemy.rig->velocity().y, rising) << "no second launch in mid-air";
}

}  // namespace
