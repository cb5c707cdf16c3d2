// The player left alone on the course of map 1: from the level's start it runs straight down the
// lane and meets every obstacle on it by itself, with no input.
#include "runners/PlayerController.h"
#include "runners/RunnerAnimatorNames.h"
#include "scenes/LevelFlowScene.h"
#include "scenes/LevelFlowTrace.h"
#include "scenes/maps/MapChecker.h"

#include <cmath>
#include <optional>
#include <vector>

namespace {

using engine::Bounds;
using engine::Vector3;

constexpr float kOnSurface = 0.03f;  // how far feet on the ground or a wall top may sit from it
constexpr float kBodyRadius = RunnerReach::kBodyRadius;
constexpr float kLaneSeconds = 12.0f;

bool OnGround(const PlayerFrame& frame) { return frame.at.y < kOnSurface; }

bool OnTopOf(const Bounds& wall, const Vector3& at) {
    return at.x > wall.min().x && at.x < wall.max().x && at.z > wall.min().z && at.z < wall.max().z &&
           std::abs(at.y - wall.max().y) < kOnSurface;
}

// Within the z span of `box`, widened by the body's radius: some part of the body is over it.
bool WithinZSpan(const Bounds& box, const Vector3& at) {
    return at.z > box.min().z - kBodyRadius && at.z < box.max().z + kBodyRadius;
}

class LevelFlowParkour : public LevelFlowScene {
protected:
    // Level 1 on the course with the enemies asleep, and the player's default speed, if given,
    // set on the menu. Records the run until the player is held at the far end of the play area.
    PlayerTrace RunTheLane(std::optional<float> speedDefault = std::nullopt) {
        PlayerTrace run;
        OpenLevel();
        if (HasFatalFailure()) return run;
        manager()._isTest = true;
        if (speedDefault) player().speedDefault = *speedDefault;
        StartRun();
        if (HasFatalFailure()) return run;
        const bool reachedEnd = RunUntil(kLaneSeconds, [&] {
            run.Record(player());
            return player()._lockMove;
        });
        EXPECT_TRUE(reachedEnd) << "never reached the end of the lane\n" << run.Describe();
        return run;
    }
};

}  // namespace

TEST_F(LevelFlowParkour, ClimbsTheHighWallRunsAlongItsTopJumpsOffTheEndAndRollsIntoARun) {
    const PlayerTrace run = RunTheLane();
    ASSERT_FALSE(HasFatalFailure());
    const Bounds wall = MapPart("Walls", "Wall0");  // 0.55 high, 1.2 long
    const PlayerController& runner = player();

    std::vector<size_t> at;
    ASSERT_TRUE(run.FindInOrder(
        {{"climb", [](const PlayerFrame& f) { return f.climbing && f.state == StatePlayer::Climb; }},
         {"top out", [](const PlayerFrame& f) { return f.toppingOut; }},
         {"run on the top", [&](const PlayerFrame& f) { return f.state == StatePlayer::Run && OnTopOf(wall, f.at); }},
         {"jump down", [](const PlayerFrame& f) { return f.state == StatePlayer::Jump; }},
         {"roll", [](const PlayerFrame& f) { return f.anim == RunnerAnimator::State::LandRoll; }},
         {"run on", [](const PlayerFrame& f) { return f.state == StatePlayer::Run && OnGround(f); }}},
        at));
    enum { kClimb, kTopOut, kOnTop, kJump, kRoll, kRunOn };

    EXPECT_LT(run[at[kClimb]].at.z, wall.min().z) << "climbs the face it ran into";
    EXPECT_FALSE(run.Any(at[kOnTop], at[kRunOn], [](const PlayerFrame& f) { return f.climbing; }))
        << "a top-out that fails drops the runner to climb again\n" << run.Describe();

    const PlayerFrame& takeOff = run[at[kJump]];
    EXPECT_GE(takeOff.at.y, 0.5f) << "a high jump";
    EXPECT_GT(takeOff.at.z, wall.max().z - kBodyRadius) << "off the end it ran to";
    EXPECT_GE(takeOff.jumpClip, 3);
    EXPECT_LE(takeOff.jumpClip, 5);
    EXPECT_TRUE(takeOff.jumpRoll);
    EXPECT_FLOAT_EQ(takeOff.speed, runner.speedDefault + runner.speed_JumpOverWall);

    const PlayerFrame& touchdown = run[at[kRoll]];
    EXPECT_TRUE(OnGround(touchdown));
    EXPECT_FALSE(touchdown.airborne);
    EXPECT_TRUE(run.All(at[kRoll], at[kRunOn], [](const PlayerFrame& f) { return f.state != StatePlayer::Run; }))
        << "no running while the roll lasts";
    const PlayerFrame& runOn = run[at[kRunOn]];
    EXPECT_NEAR(runOn.time - touchdown.time, 0.5f, 0.05f) << "the roll lasts half a second";
    EXPECT_FALSE(runOn.jumpRoll);
    EXPECT_FLOAT_EQ(runOn.speed, runner.speedDefault);
}

TEST_F(LevelFlowParkour, VaultsTheLowWallFromItsJumpZoneThenSlidesAtSpeedOneAndGetsItsDefaultBack) {
    // A default other than 1 tells the slide's own speed from the default it returns to.
    constexpr float kDefault = 1.25f;
    const PlayerTrace run = RunTheLane(kDefault);
    ASSERT_FALSE(HasFatalFailure());
    const Bounds zone = MapPart("Zones", "Jump0");
    const Bounds wall = MapPart("Walls", "Wall1");  // 0.15 high, just past the zone
    const Bounds slide = MapPart("Zones", "Slide0");
    const PlayerController& runner = player();

    std::vector<size_t> at;
    ASSERT_TRUE(run.FindInOrder(
        {{"vault", [&](const PlayerFrame& f) { return f.state == StatePlayer::Jump && WithinZSpan(zone, f.at); }},
         {"land running", [](const PlayerFrame& f) { return f.state == StatePlayer::Run && OnGround(f); }},
         {"slide", [](const PlayerFrame& f) { return f.anim == RunnerAnimator::State::Slide; }},
         {"run again", [](const PlayerFrame& f) { return f.anim == RunnerAnimator::State::Run && !f.action; }}},
        at));
    enum { kVault, kLand, kSlide, kRunAgain };

    const PlayerFrame& takeOff = run[at[kVault]];
    EXPECT_EQ(run[at[kVault] - 1].state, StatePlayer::Run) << "vaults from a run, not out of the roll";
    EXPECT_GE(takeOff.jumpClip, 1);
    EXPECT_LE(takeOff.jumpClip, 2);
    EXPECT_TRUE(takeOff.action);
    EXPECT_TRUE(takeOff.airborne);
    EXPECT_FALSE(takeOff.jumpRoll) << "a vault is a low jump";
    EXPECT_FLOAT_EQ(takeOff.speed, kDefault + runner.speed_JumpOverWall);
    const auto overWall = [&](const PlayerFrame& f) { return WithinZSpan(wall, f.at); };
    EXPECT_TRUE(run.Any(at[kVault], at[kLand], overWall));
    EXPECT_TRUE(run.All(at[kVault], at[kLand], [&](const PlayerFrame& f) {
        return !overWall(f) || f.at.y > wall.max().y;
    })) << "clears the wall\n" << run.Describe();
    EXPECT_FALSE(run.Any(at[kVault], at[kLand], [](const PlayerFrame& f) { return f.climbing; }));
    EXPECT_GT(run[at[kLand]].at.z, wall.max().z);

    const PlayerFrame& slideStart = run[at[kSlide]];
    EXPECT_TRUE(WithinZSpan(slide, slideStart.at));
    EXPECT_EQ(slideStart.state, StatePlayer::Run) << "a slide keeps the run state";
    EXPECT_TRUE(slideStart.action);
    EXPECT_TRUE(run.All(at[kSlide], at[kRunAgain], [](const PlayerFrame& f) { return !f.action || f.speed == 1.0f; }))
        << "slides at speed 1\n" << run.Describe();
    EXPECT_FLOAT_EQ(run[at[kRunAgain]].speed, kDefault) << run.Describe();
}
