// The player's climb and its stick rules, jumps down, vaults, the jump pad, slides, the landing
// roll and the animation events.
#include "runners/AnimParameter.h"
#include "runners/PlayerController.h"
#include "runners/RunnerAnimatorNames.h"
#include "runners/RunnerTestScene.h"

#include <functional>
#include <set>
#include <string>

using engine::Vector3;

namespace {

class PlayerParkour : public RunnerTestScene {
protected:
    // A wall whose near face is just ahead of a player standing at the origin facing +z.
    void WallAhead(float height = 0.3f) {
        // The wall runs from z = 0.048 to 0.248. Its centre lies half its depth behind the near
        // face, at 0.148, and half its height up, so it stands on the ground.
        constexpr float kDepth = 0.2f;
        AddWall({0, height / 2, 0.048f + kDepth / 2}, {0.6f, height, kDepth});
    }
    // Runs until `done` holds, at most `seconds`; true when it held.
    bool RunUntil(float seconds, const std::function<bool()>& done) {
        // The condition is asked after each frame and not before the first, so at least one frame
        // runs even when it already holds. Running out of time returns false, which the caller has
        // to check.
        for (float t = 0; t < seconds; t += kFrame) {
            Frames(1);
            if (done()) return true;
        }
        return false;
    }
    // The animator's number for the jump clip in use; ResetJump puts it back to 0.
    int JumpClip() const { return player->anim->GetInteger(AnimParameter::jump); }
};

}  // namespace

TEST_F(PlayerParkour, RunningIntoAWallClimbsItSquaredUpWithTheStickSaved) {
    WallAhead();
    MakePlayer();
    StartLevel();
    // Held diagonally, which would turn a running player away from the wall. A climb must ignore
    // this and keep yaw 0, while storing both axes to judge later stick movement against.
    PressStick(0.5f, 0.5f);
    Frames(1);
    EXPECT_EQ(player->statePlayer, StatePlayer::Climb);
    EXPECT_TRUE(player->leoTuong);
    EXPECT_TRUE(player->isAction);
    EXPECT_FALSE(player->_isMove);
    EXPECT_TRUE(player->rig->isKinematic());
    EXPECT_TRUE(player->checkAnimPlay(RunnerAnimator::State::WallClimbing));
    EXPECT_FLOAT_EQ(player->joystickHorizontal, 0.5f);
    EXPECT_FLOAT_EQ(player->joystickVertical, 0.5f);
    EXPECT_NEAR(player->transform()->eulerAngles().y, 0, 0.01f) << "the held stick does not turn a climber";

    const float startY = player->transform()->position().y;
    // Lifting the thumb centres the stick but does not count as steering away, so the climb goes
    // on to the top.
    ReleaseStick();
    EXPECT_TRUE(RunUntil(2.0f, [&] { return player->endLeoTuong; })) << "climbs on to the top-out";
    EXPECT_GT(player->transform()->position().y, startY + 0.08f);
}

TEST_F(PlayerParkour, AClimbAfterATapInsideOneFrameIsNotGivenUp) {
    MakePlayer();
    StartLevel();
    // Pressed and released with no frame between, so both reach the player in the same frame. A
    // release missed there would leave the stick looking held at its centre, and that would end
    // the next climb.
    PressStick(0, 0);
    ReleaseStick();
    Frames(1);
    // Put up after the tap has been handled, so the climb starts with no thumb on the stick.
    WallAhead();
    EXPECT_TRUE(RunUntil(1.0f, [&] { return player->leoTuong; })) << "runs into the wall and climbs";
    // Giving up is decided while climbing, so a few more frames are needed to see that the climb
    // lasts.
    Frames(5);
    EXPECT_TRUE(player->leoTuong) << "the lifted thumb's centred stick does not give the climb up";
}

namespace {

struct ReleaseCase {
    const char* what;
    // The stick when the climb starts, which becomes the reference for what follows.
    float savedHorizontal, savedVertical;
    bool releasePointer;
    float horizontal, vertical;  // the stick after the climb began, unless released
    bool climbing;
};

class PlayerClimbRelease : public PlayerParkour, public ::testing::WithParamInterface<ReleaseCase> {};

}  // namespace

TEST_P(PlayerClimbRelease, TheStickGivesUpTheClimbOnlyWhenAnAxisLeavesItsSide) {
    const ReleaseCase& c = GetParam();
    WallAhead();
    MakePlayer();
    StartLevel();
    PressStick(c.savedHorizontal, c.savedVertical);
    Frames(1);
    ASSERT_TRUE(player->leoTuong);

    if (c.releasePointer) {
        ReleaseStick();
    } else {
        MoveStick(c.horizontal, c.vertical);
    }
    Frames(1);
    EXPECT_EQ(player->leoTuong, c.climbing);
    EXPECT_EQ(player->rig->isKinematic(), c.climbing);
    // Giving up hands the body back: it stops being kinematic and the player may move again. While
    // the climb lasts, both stay the other way round.
    EXPECT_EQ(player->_isMove, !c.climbing);
}

// A positive axis must stay above zero and a negative one below it; reaching zero already gives
// up. From 0.5 a move to 0.1 holds on, but 0.0 or -0.2 lets go. A saved zero counts as the
// positive side, so 0.3 holds on and staying at 0.0 lets go. A released pointer skips the rule,
// although its stick is centred too.
INSTANTIATE_TEST_SUITE_P(
    Climb, PlayerClimbRelease,
    ::testing::Values(ReleaseCase{"StickStaysOnItsSide", 0.5f, 0.5f, false, 0.5f, 0.1f, true},
                      ReleaseCase{"VerticalAxisReachesZero", 0.5f, 0.5f, false, 0.5f, 0.0f, false},
                      ReleaseCase{"HorizontalAxisCrossesOver", 0.5f, 0.5f, false, -0.2f, 0.5f, false},
                      ReleaseCase{"NegativeAxisReachesZero", -0.5f, 0.5f, false, 0.0f, 0.5f, false},
                      ReleaseCase{"PointerReleased", 0.5f, 0.5f, true, 0, 0, true},
                      ReleaseCase{"SavedZeroStaysAtZero", 0.0f, 0.5f, false, 0.0f, 0.5f, false},
                      ReleaseCase{"SavedZeroTurnsPositive", 0.0f, 0.5f, false, 0.3f, 0.5f, true}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.what); });

TEST_F(PlayerParkour, AJumpDownFromHalfAUnitOrMoreIsAHighJumpThatRolls) {
    struct Case {
        float height;
        std::set<int> clips;
        bool rolls;
    };
    // The limit belongs to the high jump: 0.49 still gives a low one, and 0.5 exactly gives a high
    // one with a roll.
    const Case cases[] = {{0.49f, {1, 2}, false}, {0.5f, {3, 4, 5}, true}};
    MakePlayer();
    player->speedDefault = 2.0f;
    player->speed_JumpOverWall = 0.5f;
    player->force_onWall = 1.2f;
    Create();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        std::set<int> seen;
        // The clip varies from jump to jump, so the whole set has to be collected. If the picks
        // are even, missing one of three clips in 40 jumps has a chance of about 3 * (2/3)^40,
        // well under one in a million.
        for (int jump = 0; jump < 40; ++jump) {
            // JumpOnWall does nothing in the Jump state, which the previous round left behind.
            // Clearing isJumpRoll keeps an earlier roll from passing as this jump's.
            player->statePlayer = StatePlayer::Run;
            player->isJumpRoll = false;
            player->transform()->SetPosition({0, c.height, 0});
            player->JumpOnWall();
            seen.insert(JumpClip());
        }
        EXPECT_EQ(seen, c.clips);
        EXPECT_EQ(player->isJumpRoll, c.rolls);
        EXPECT_EQ(player->statePlayer, StatePlayer::Jump);
        EXPECT_TRUE(player->isAction);
        EXPECT_TRUE(player->_isJump);
        // Still 2.0 + 0.5 after 40 jumps in a row, so the bonus is added to the default speed and
        // does not pile up on the current one. The launch speed of 1.2 does not add up either.
        EXPECT_FLOAT_EQ(player->speed, 2.5f);
        EXPECT_NEAR(player->rig->velocity().y, 1.2f, 1e-4f);
    }
}

TEST_F(PlayerParkour, ActionsRunOnlyWhenTheirGuardAllows) {
    struct Case {
        const char* what;
        StatePlayer state;
        bool action;
        void (PlayerController::*call)();
        float speed;  // from 2 when it acts
        float launch;  // upward speed given, 0 for none
    };
    // Vaults and jumps down are refused in the Jump state, and slides during an action. The jump
    // pad works in spite of both, so it can launch a player who is already in the air.
    const Case cases[] = {
        {"vault", StatePlayer::Run, false, &PlayerController::JumpOverWall, 2.5f, 2.0f},
        {"vault while jumping", StatePlayer::Jump, false, &PlayerController::JumpOverWall, 2.0f, 0},
        {"jump down while jumping", StatePlayer::Jump, false, &PlayerController::JumpOnWall, 2.0f, 0},
        {"jump pad while jumping", StatePlayer::Jump, true, &PlayerController::JumpItem, 3.0f, 3.5f},
        {"slide", StatePlayer::Run, false, &PlayerController::Slide, 1.0f, 0},
        {"slide during an action", StatePlayer::Run, true, &PlayerController::Slide, 2.0f, 0},
    };
    MakePlayer({0, 2, 0});
    player->speedDefault = 2.0f;
    player->speed_JumpOverWall = 0.5f;
    Create();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player->statePlayer = c.state;
        player->isAction = c.action;
        player->speed = 2.0f;
        // Each row starts from rest: the first one's launch of 2.0 would otherwise still be there
        // in the second, which expects 0. No frame runs inside the loop, so gravity does not
        // change the readings.
        player->rig->SetVelocity(Vector3::zero());
        (player->*c.call)();
        EXPECT_FLOAT_EQ(player->speed, c.speed);
        EXPECT_NEAR(player->rig->velocity().y, c.launch, 1e-4f);
    }
}

TEST_F(PlayerParkour, ABoostKeepsItsSpeedThroughJumpsButNotThroughASlide) {
    MakePlayer({0, 2, 0});
    Create();
    // The flag is set by hand instead of calling RunFast, so no boost routine runs that could
    // change the speed by itself.
    player->isRunFast = true;
    for (void (PlayerController::*jump)() :
         {&PlayerController::JumpOnWall, &PlayerController::JumpOverWall, &PlayerController::JumpItem}) {
        // The first two jumps would be refused in the Jump state, and the speed would then stay at
        // 2.2 for the wrong reason.
        player->statePlayer = StatePlayer::Run;
        player->speed = 2.2f;
        (player->*jump)();
        EXPECT_FLOAT_EQ(player->speed, 2.2f);
    }
    // The jumps leave an action running, during which a slide is refused.
    player->isAction = false;
    player->Slide();
    EXPECT_FLOAT_EQ(player->speed, 1.0f);
}

namespace {

struct ZoneCase {
    const char* tag;
    StatePlayer state;
    float speed;
};

class PlayerParkourZone : public PlayerParkour, public ::testing::WithParamInterface<ZoneCase> {};

}  // namespace

TEST_P(PlayerParkourZone, EnteringAZoneStartsItsAction) {
    const ZoneCase& c = GetParam();
    MakePlayer();
    player->speedDefault = 2.0f;
    player->speed_JumpOverWall = 0.5f;
    StartLevel();
    Frames(2);
    // Placed round the player where it stands now, since it has moved during the frames before.
    // The next frame then already finds it inside.
    AddZone(c.tag, player->transform()->position() + Vector3{0, 0.1f, 0}, {0.3f, 0.2f, 0.3f});
    Frames(1);
    EXPECT_TRUE(player->isAction);
    EXPECT_EQ(player->statePlayer, c.state);
    // The jump zone gives the vault's speed, 2.0 + 0.5 = 2.5. The slide zone gives 1.0 and leaves
    // the state at Run, so there isAction is what shows that something started.
    EXPECT_FLOAT_EQ(player->speed, c.speed);
}

INSTANTIATE_TEST_SUITE_P(Zones, PlayerParkourZone,
                         ::testing::Values(ZoneCase{"jump", StatePlayer::Jump, 2.5f},
                                           ZoneCase{"slide", StatePlayer::Run, 1.0f}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.tag); });

namespace {

struct DropCase {
    const char* what;
    float wallHeight;
    bool rolls;
};

class PlayerJumpDown : public PlayerParkour, public ::testing::WithParamInterface<DropCase> {};

}  // namespace

TEST_P(PlayerJumpDown, RunningOffAWallTopJumpsDownAndLandsRunning) {
    const DropCase& c = GetParam();
    AddWall({0, c.wallHeight / 2, -0.3f}, {0.6f, c.wallHeight, 0.6f});  // its top ends at z = 0
    // Stands on top of the wall, 0.15 before its edge, and runs off it without any stick input.
    MakePlayer({0, c.wallHeight, -0.15f});
    StartLevel();

    EXPECT_TRUE(RunUntil(1.0f, [&] { return player->_isJump; }));
    EXPECT_EQ(player->isJumpRoll, c.rolls);
    // High jumps use clips 3 to 5. For a low one this asks just that a clip was chosen, as 0 means
    // none.
    EXPECT_GE(JumpClip(), c.rolls ? 3 : 1);

    bool rolled = false;
    const bool landed = RunUntil(3.0f, [&] {
        // The roll is over by the time some later frame is looked at, so it has to be noted as it
        // happens. It is read before the landing check, so the final frame is included.
        rolled = rolled || player->checkAnimPlay(RunnerAnimator::State::LandRoll);
        // Both are needed: the jump flag must be cleared and the state must be back to Run.
        return !player->_isJump && player->statePlayer == StatePlayer::Run;
    });
    EXPECT_TRUE(landed);
    EXPECT_EQ(rolled, c.rolls);
    EXPECT_FALSE(player->isJumpRoll);
    EXPECT_TRUE(player->effSmokeGround->activeSelf());
    EXPECT_LT(player->transform()->position().y, 0.05f);
    EXPECT_GT(player->transform()->position().z, 0.1f);
}

INSTANTIATE_TEST_SUITE_P(JumpDown, PlayerJumpDown,
                         ::testing::Values(DropCase{"LowWall", 0.3f, false}, DropCase{"HighWall", 0.6f, true}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.what); });

TEST_F(PlayerParkour, WithoutEndActionTheRunnerNeitherLandsNorSteers) {
    MakePlayer({0, 0.3f, 0});
    StartLevel();
    player->JumpOverWall();
    // Animation events fire as the clip plays, so a stopped clip leaves the action open for as
    // long as the test wants.
    player->anim->SetSpeed(0);  // the clip never reaches its EndAction
    // A diagonal stick would turn a running player; during an action the yaw must stay at 0.
    PressStick(0.5f, 0.5f);
    // Time enough to come down from 0.3, so what keeps the jump going is the open action and not
    // the height.
    Frames(60);
    EXPECT_TRUE(player->_isJump);
    EXPECT_TRUE(player->isAction);
    EXPECT_NEAR(player->transform()->eulerAngles().y, 0, 0.01f);

    // Stands in for the missing event. The landing follows in the next frame, which shows that the
    // open action was what held it back.
    player->EndAction();
    Frames(1);
    EXPECT_FALSE(player->_isJump);
}

TEST_F(PlayerParkour, AnimationEventsEndActionsAndSetTheSpeedUnlessBoosting) {
    struct Case {
        const char* what;
        void (PlayerController::*event)();
        float speed;  // from 1.3, without a boost
    };
    // ClimbStart takes the climbing speed, ResetLeoTuong and DefaultRun go back to the default,
    // and the other two leave the speed alone. The starting 1.3 equals none of the speeds they
    // set, so a change always shows.
    const Case cases[] = {
        {"ClimbStart", &PlayerController::ClimbStart, 0.7f},
        {"ResetLeoTuong", &PlayerController::ResetLeoTuong, 2.0f},
        {"DefaultRun", &PlayerController::DefaultRun, 2.0f},
        {"ResetJump", &PlayerController::ResetJump, 1.3f},
        {"EndAction", &PlayerController::EndAction, 1.3f},
    };
    MakePlayer();
    player->speedDefault = 2.0f;
    player->speedClimb = 0.7f;
    Create();
    // The second round expects 1.3 from every event: while a boost runs, none of them may touch
    // the speed.
    for (const bool boosting : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (boosting ? " while boosting" : ""));
            player->isRunFast = boosting;
            player->speed = 1.3f;
            (player->*c.event)();
            EXPECT_FLOAT_EQ(player->speed, boosting ? 1.3f : c.speed);
        }
    }

    // Sets up a climb and a jump clip left half way, which a single ResetJump has to clear
    // completely. The boost flag is still set from the last round, so these checks also show that
    // a boost holds back the speed change and not the rest of an event's work.
    player->rig->SetKinematic(true);
    player->leoTuong = player->endLeoTuong = true;
    player->_isMove = false;
    player->anim->SetInteger(AnimParameter::jump, 4);
    player->ResetJump();
    EXPECT_EQ(JumpClip(), 0);
    EXPECT_FALSE(player->rig->isKinematic());
    EXPECT_FALSE(player->leoTuong || player->endLeoTuong);
    EXPECT_TRUE(player->_isMove);

    player->isAction = true;
    player->EndAction();
    EXPECT_FALSE(player->isAction);
    // Switched off first, so that the smoke found on afterwards is DefaultRun's doing.
    player->effSmokeRun->SetActive(false);
    player->DefaultRun();
    EXPECT_TRUE(player->effSmokeRun->activeSelf());
}
