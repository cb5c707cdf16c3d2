// Steering with the pointer and the stick, advancing, the fall clamp, the run state and the
// chasing player's hits.
#include "data/PlayerPrefsController.h"
#include "runners/Enemy.h"
#include "runners/PlayerController.h"
#include "runners/RunnerAnimatorNames.h"
#include "runners/RunnerTestScene.h"

#include <cmath>
#include <string>

using engine::Vector3;

namespace {

class PlayerSteering : public RunnerTestScene {
protected:
    // A level in play, the player running on open ground along +z.
    PlayerController& RunningPlayer() {
        // The player must be built before the level starts, and the two frames bring it into its
        // run state.
        MakePlayer();
        StartLevel();
        Frames(2);
        return *player;
    }
    // Degrees from 0 up to 360, so a turn to the forward left reads 315 and not -45.
    float Yaw() const { return player->transform()->eulerAngles().y; }
    Vector3 Position() const { return player->transform()->position(); }
};

// Leaves out the height, so that settling on the ground or falling does not count as advancing.
float FlatDistance(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

}  // namespace

TEST_F(PlayerSteering, APressTurnsSteeringOnUnlessStunnedAndTheReleaseTurnsItOff) {
    RunningPlayer();
    // Set directly rather than through Stun(), so the flag alone has to block the press, without
    // the locks that come with a stun.
    player->_isStun = true;
    PressStick(1, 1);
    Frames(1);
    EXPECT_FALSE(player->_isJoystick);
    EXPECT_NEAR(Yaw(), 0, 0.01f);

    // The press made during the stun is used up. Steering needs a new press, so the old one is
    // released and read first.
    ReleaseStick();
    Frames(1);
    player->_isStun = false;
    PressStick(1, 1);
    Frames(1);
    EXPECT_TRUE(player->_isJoystick);
    EXPECT_NEAR(Yaw(), 45, 0.01f);

    PressStick(-1, 1);  // a second press while steering keeps steering
    Frames(1);
    EXPECT_TRUE(player->_isJoystick);
    EXPECT_NEAR(Yaw(), 315, 0.01f);

    ReleaseStick();
    Frames(1);
    EXPECT_FALSE(player->_isJoystick);
}

TEST_F(PlayerSteering, TheStickTurnsTheRunnerOnlyWithBothAxesOffCentre) {
    struct Case {
        const char* what;
        float horizontal, vertical;
        float yaw;  // after steering from yaw 0
    };
    // Yaw is the angle from +z towards +x: (0.5, 0.5) gives 45 and (-0.6, -0.6) gives 225. An axis
    // at 0.01 or less either way counts as centred, and one centred axis is enough to prevent the
    // turn.
    const Case cases[] = {
        {"forward right", 0.5f, 0.5f, 45},
        {"back left", -0.6f, -0.6f, 225},
        {"right, vertical axis at 0", 0.9f, 0, 0},
        {"up, horizontal axis at 0", 0, 0.9f, 0},
        {"horizontal within the dead zone", 0.005f, 0.9f, 0},
        {"vertical within the dead zone", -0.9f, -0.01f, 0},
    };
    RunningPlayer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one player, so each starts again from yaw 0. Otherwise a case that must
        // not turn would keep the angle of the one before.
        player->transform()->SetEulerAngles({0, 0, 0});
        PressStick(c.horizontal, c.vertical);
        const Vector3 before = Position();
        Frames(3);
        EXPECT_NEAR(Yaw(), c.yaw, 0.01f);
        EXPECT_GT(FlatDistance(Position(), before), 0.05f) << "keeps advancing";
        // Releasing and stepping a frame makes the next case's press a new one.
        ReleaseStick();
        Frames(1);
    }
}

namespace {

// `moving` is the value given to _isMove, which decides whether the player advances while turning
// is blocked.
struct BlockedCase {
    const char* what;
    bool climbing, action, moving;
    bool advances;
};

class PlayerSteeringBlocked : public PlayerSteering, public ::testing::WithParamInterface<BlockedCase> {};

}  // namespace

TEST_P(PlayerSteeringBlocked, ClimbingOrAnActionBlocksTurningButAnAdvanceGoesOn) {
    const BlockedCase& c = GetParam();
    RunningPlayer();
    player->rig->SetKinematic(c.climbing);  // a climbing body hangs still on its wall
    player->leoTuong = c.climbing;
    player->endLeoTuong = c.climbing;  // no top-out: there is no wall here
    player->isAction = c.action;
    player->_isMove = c.moving;
    PressStick(0.5f, 0.5f);
    const Vector3 before = Position();
    Frames(3);
    EXPECT_NEAR(Yaw(), 0, 0.01f);
    // A press on a free player sets _isMove, but during a climb or an action it must leave the
    // flag alone.
    EXPECT_EQ(player->_isMove, c.moving);
    EXPECT_EQ(FlatDistance(Position(), before) > 0.05f, c.advances);
}

// An action blocks the turn in both of its cases, and the body moves only where it was already
// moving.
INSTANTIATE_TEST_SUITE_P(Steering, PlayerSteeringBlocked,
                         ::testing::Values(BlockedCase{"ActionWhileMoving", false, true, true, true},
                                           BlockedCase{"ActionWhileStill", false, true, false, false},
                                           BlockedCase{"ClimbWhileStill", true, false, false, false}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.what); });

TEST_F(PlayerSteering, TheMovementLockStopsAdvancingButNotTurning) {
    RunningPlayer();
    player->LockMove(true);
    EXPECT_TRUE(player->_isTriggerLockMove);
    const Vector3 before = Position();
    PressStick(0.5f, 0.5f);
    Frames(5);
    EXPECT_NEAR(Yaw(), 45, 0.01f);
    // Not exactly zero, which leaves room for the body settling on the ground. Five frames of
    // running cover more than 0.05.
    EXPECT_LT(FlatDistance(Position(), before), 0.005f);

    player->LockMove(false);
    // The stick is still held, so the player sets off again without a new press.
    Frames(5);
    EXPECT_GT(FlatDistance(Position(), before), 0.05f);
}

TEST_F(PlayerSteering, TheFallIsCutToMinusTwoInTheSameFrame) {
    RunningPlayer();
    player->transform()->SetPosition({0, 3, 0});
    player->statePlayer = StatePlayer::Jump;  // falling: no run state, no jump check
    for (const float fall : {-5.0f, -1.5f}) {
        SCOPED_TRACE(fall);
        player->rig->SetVelocity({0.3f, fall, 0});
        Frames(1);
        // Gravity acts before the cut. A fall of -5 ends at -2, while -1.5 only gains one frame of
        // gravity and stays above the limit. The sideways 0.3 must survive, since only the
        // vertical part is cut.
        const float gravityStep = -9.81f * kFrame;
        EXPECT_NEAR(player->rig->velocity().y, std::max(-2.0f, fall + gravityStep), 0.01f);
        EXPECT_NEAR(player->rig->velocity().x, 0.3f, 0.01f);
    }
}

TEST_F(PlayerSteering, NothingSteersOutsidePlayOrWhileNotLive) {
    MakePlayer();
    Create();
    player->_isLive = true;  // live, but the level has not started
    PressStick(0.5f, 0.5f);
    Frames(3);
    EXPECT_FALSE(player->_isJoystick);
    EXPECT_NEAR(Yaw(), 0, 0.01f);

    manager->GameStart();
    // Cleared after GameStart(), so that the start cannot make the player live again. The stick is
    // still held from above, which leaves this flag as the only thing against steering.
    player->_isLive = false;
    Frames(3);
    EXPECT_FALSE(player->_isJoystick);
    EXPECT_EQ(player->statePlayer, StatePlayer::Idle) << "no physics step either";
}

TEST_F(PlayerSteering, TheFirstStepOnTheGroundEntersTheRunState) {
    MakePlayer();
    player->speedDefault = 1.5f;
    player->basePlayer->SetLocalEulerAngles({0, 180, 0});
    StartLevel();
    // The speed, the open action and the model turned by 180 degrees are all wrong for running.
    // Entering the run state has to put each of them right within one frame.
    player->speed = 0.2f;
    player->isAction = true;
    Frames(1);
    EXPECT_EQ(player->statePlayer, StatePlayer::Run);
    EXPECT_TRUE(player->checkAnimPlay(RunnerAnimator::State::Run));
    EXPECT_TRUE(player->effSmokeRun->activeSelf());
    EXPECT_NEAR(player->basePlayer->localEulerAngles().y, 0, 0.01f);
    EXPECT_FALSE(player->isAction);
    EXPECT_FLOAT_EQ(player->speed, 1.5f);
}

TEST_F(PlayerSteering, APendingLandingRollOrABoostHoldsBackPartsOfTheRunState) {
    MakePlayer();
    StartLevel();
    // One frame is enough to enter the run state, so staying Idle for two shows that the pending
    // roll holds it back.
    player->isJumpRoll = true;
    Frames(2);
    EXPECT_EQ(player->statePlayer, StatePlayer::Idle);

    player->isJumpRoll = false;
    // A boost does not stop the player from entering the run state. It only keeps the speed from
    // being reset to the default.
    player->isRunFast = true;
    player->speed = 0.4f;
    Frames(1);
    EXPECT_EQ(player->statePlayer, StatePlayer::Run);
    EXPECT_FLOAT_EQ(player->speed, 0.4f) << "the boost keeps its speed";
}

namespace {

// Distance is measured sideways between the two bodies. The reach lies between 0.07 and 0.09.
struct ContactCase {
    const char* what;
    float distance;
    bool boosting;
    bool hits;
    float speed;
};

class PlayerChaserContact : public PlayerSteering, public ::testing::WithParamInterface<ContactCase> {};

}  // namespace

TEST_P(PlayerChaserContact, TheChaserHitsTheHuntedRunnerWithinReachAndSlowsDown) {
    const ContactCase& c = GetParam();
    level.Mission_Enemy = "Catch";
    MakePlayer();
    player->speedPursuer = 2.0f;
    player->speedClimb = 0.6f;
    Enemy& hunted = MakeEnemy({3, 0, 3});
    StartLevel();
    // Damage comes from the stored preferences. Seven points make the hit easy to tell from the 10
    // that Level() gives to enemies.
    PlayerPrefsController::SetDamagePlayer(7);
    Frames(2);
    const int hpBefore = hunted.HpPlayer;
    // A runner that is not live stops moving but can still be hit.
    hunted._isLive = false;  // it stays put beside the player
    hunted.transform()->SetPosition(Position() + Vector3{c.distance, 0, 0});
    player->isRunFast = c.boosting;
    player->speed = 2.0f;
    Frames(1);
    EXPECT_EQ(hunted.HpPlayer, c.hits ? hpBefore - 7 : hpBefore);
    // A hit brings the speed from 2.0 down to 0.6, the value given to speedClimb above, unless a
    // boost is running.
    EXPECT_FLOAT_EQ(player->speed, c.speed);
}

INSTANTIATE_TEST_SUITE_P(Steering, PlayerChaserContact,
                         ::testing::Values(ContactCase{"InReach", 0.07f, false, true, 0.6f},
                                           ContactCase{"InReachWhileBoosting", 0.07f, true, true, 2.0f},
                                           ContactCase{"OutOfReach", 0.09f, false, false, 2.0f}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.what); });

TEST_F(PlayerSteering, BothPointerEdgesInOneFrameAreReadInTheirOrder) {
    RunningPlayer();
    // A tap inside one frame: the press starts the run, the release ends steering.
    player->_isMove = false;
    // No frame passes between press and release, so the player finds both edges waiting in the
    // same update. Reading only the release would leave _isMove false.
    PressStick(0, 0);
    ReleaseStick();
    Frames(1);
    EXPECT_FALSE(player->_isJoystick);
    EXPECT_TRUE(player->_isMove);

    // A lift and a new touch inside one frame: the thumb is down again, so steering goes on.
    PressStick(1, 1);
    Frames(1);
    // Here the order is reversed: if the release were handled last, steering would end although
    // the pointer is down.
    ReleaseStick();
    PressStick(-1, 1);
    Frames(1);
    EXPECT_TRUE(player->_isJoystick);
    EXPECT_NEAR(Yaw(), 315, 0.01f);
}
