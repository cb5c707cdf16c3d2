#include "runners/EnemyTestScene.h"

#include <algorithm>
#include <string>
#include <vector>

using engine::GameObject;
using engine::Vector3;

namespace {

class EnemyDecisions : public EnemyTestScene {};

constexpr Vector3 kPlayerAway{3, 0, -3};

// ---- the chaser -------------------------------------------------------------------------------

struct ChaseCase {
    const char* name;
    Vector3 runnerAt;  // the enemy stands at the origin, facing +z
    // Attacking depends on this tag: the same spot that gets a "Player" hit gets no attack with
    // another tag.
    const char* runnerTag;
    // Degrees around y: 0 faces +z and 90 faces +x.
    float expectedYaw;
    bool attacks;
};

class ChaserReach : public EnemyDecisions, public ::testing::WithParamInterface<ChaseCase> {};

TEST_P(ChaserReach, TurnsAndAttacksByDistance) {
    Enemy& enemy = PlaceRunners({}, kPlayerAway, false);
    Begin();
    PutRunner(GetParam().runnerAt, GetParam().runnerTag);
    const int hpBefore = player->HpPlayer;
    Frames(1);
    EXPECT_NEAR(Yaw(enemy), GetParam().expectedYaw, 0.5f);
    EXPECT_EQ(enemy._isAttacke, GetParam().attacks);
    EXPECT_EQ(player->HpPlayer, hpBefore - (GetParam().attacks ? level.Damage_Enemy : 0));
}

// One offset above the turn distance is enough to turn: (0.05, -0.3) gives 180 - atan(0.05 / 0.3)
// = 170.54 degrees, while (0.05, 0.05) leaves the yaw at 0 and not 45. For reach, the straight
// distances are 0.071 (no attack) and 0.057 (attack).
INSTANTIATE_TEST_SUITE_P(
    Offsets, ChaserReach,
    ::testing::Values(ChaseCase{"BothOffsetsUnderTurnDistanceAndJustOutOfReach", {0.05f, 0, 0.05f}, "Player", 0, false},
                      ChaseCase{"InReach", {0.04f, 0, 0.04f}, "Player", 0, true},
                      ChaseCase{"FarAlongX", {0.3f, 0, 0}, "Player", 90, false},
                      ChaseCase{"FarAlongZ", {0.05f, 0, -0.3f}, "Player", 170.54f, false},
                      ChaseCase{"InReachButNotThePlayer", {0.04f, 0, 0.04f}, "enermy", 0, false}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(EnemyDecisions, ChaserWithoutARunnerRunsOnAlongItsFacing) {
    Enemy& enemy = PlaceRunners({}, kPlayerAway, false);
    Begin();
    manager->objectIsRunner = nullptr;  // what the player's invisibility does
    RunUntilRamped(enemy);
    const Vector3 at = enemy.transform()->position();
    // About 0.042 away, closer than the InReach case above, so the missing attack comes from the
    // missing runner and not from the distance.
    player->transform()->SetPosition(at + Vector3{0.03f, 0, 0.03f});
    Frames(5);
    EXPECT_NEAR(Yaw(enemy), 0, 0.01f);
    EXPECT_FALSE(enemy._isAttacke);
    EXPECT_GT(enemy.transform()->position().z, at.z + 0.05f);
}

TEST_F(EnemyDecisions, OneAttackHitsOnceAndHoldsTheFacingForItsDuration) {
    Enemy& enemy = PlaceRunners({}, kPlayerAway, false);
    Begin();
    engine::Transform* runner = PutRunner({0.04f, 0, 0.04f}, "Player");
    const int hpBefore = player->HpPlayer;
    // Five frames in reach would cost five hits if the attack restarted in each of them.
    Frames(5);  // 0.1 s in reach
    EXPECT_EQ(player->HpPlayer, hpBefore - level.Damage_Enemy);

    // The runner is now due +x, which calls for a yaw of 90. After 8 frames (0.16 s) the attack
    // still holds the old facing; about 0.1 s later it has ended and the turn goes through.
    runner->SetPosition({0.5f, 0, 0});
    Frames(3);
    EXPECT_NEAR(Yaw(enemy), 0, 0.01f) << "no turn while the attack lasts";
    RunFor(0.1f);
    EXPECT_FALSE(enemy._isAttacke);
    EXPECT_NEAR(Yaw(enemy), 90, 0.5f);
}

TEST_F(EnemyDecisions, FallIsClampedAtMinusThree) {
    Enemy& enemy = PlaceRunners({0, 3, 0}, kPlayerAway, false);
    Begin();
    for (const float fall : {-5.0f, -2.5f}) {
        enemy.rig->SetVelocity({0.2f, fall, 0});
        // Called directly and not through Frames, so no physics step changes the velocity between
        // setting and reading it.
        enemy.FixedUpdate();
        const Vector3 velocity = enemy.rig->velocity();
        EXPECT_FLOAT_EQ(velocity.x, 0.2f) << fall;
        // -5 is cut to -3, while -2.5 is slower than the limit and passes unchanged.
        EXPECT_FLOAT_EQ(velocity.y, std::max(fall, -3.0f)) << fall;
    }
}

// ---- the start ramp ---------------------------------------------------------------------------

TEST_F(EnemyDecisions, ChaserRampsFromRestByOneFrameTimeEveryTenthOfASecond) {
    Enemy& enemy = PlaceRunners({}, kPlayerAway, false);
    Begin();
    EXPECT_EQ(enemy.speed, 0.0f);
    float last = 0.0f;
    int steps = 0;
    int lastStepFrame = 0;
    for (int frame = 1; enemy.isBeginRun && frame < 1000; ++frame) {
        Frames(1);
        if (enemy.speed == last) continue;
        EXPECT_GE(frame - lastStepFrame, 5) << "steps come no faster than every 0.1 s";
        // The step that ends the ramp is left out, because it lands on speedDefault and need not
        // be a whole frame time.
        if (enemy.isBeginRun) {
            EXPECT_NEAR(enemy.speed - last, kFrame, 1e-5f);
        }
        last = enemy.speed;
        lastStepFrame = frame;
        // Tried in mid-ramp, at the tenth step. The same ClimbStart call does take effect after
        // the loop, once isBeginRun is false.
        if (++steps == 10) {
            enemy.ClimbStart();
            enemy.DefaultRun();
            EXPECT_EQ(enemy.speed, last) << "its speed rules wait for the ramp";
        }
    }
    // Each step adds one frame time, so the count is the default speed divided by it; the
    // tolerance of one covers rounding and the last step.
    EXPECT_NEAR(steps, enemy.speedDefault / kFrame, 1);
    EXPECT_FALSE(enemy.isBeginRun);
    EXPECT_EQ(enemy.speed, enemy.speedDefault);
    enemy.ClimbStart();
    EXPECT_EQ(enemy.speed, enemy.speedClimb);
}

TEST_F(EnemyDecisions, AnEnemyAddedDuringPlayRampsFromRestToo) {
    PlaceRunners({}, kPlayerAway, false);
    Begin();
    manager->InstanceEnemy(false);
    Enemy& added = *manager->enemys.back()->GetComponent<Enemy>();
    Frames(1);
    EXPECT_TRUE(added.isBeginRun);
    EXPECT_EQ(added.speed, 0.0f);
    RunFor(0.5f);
    EXPECT_GT(added.speed, 0.0f);
    // Half a second holds at most five steps of 0.1 s, each adding one frame time; the small extra
    // absorbs float rounding.
    EXPECT_LE(added.speed, 5 * kFrame + 1e-5f);
}

// ---- the hunted enemy's targets ---------------------------------------------------------------

struct TargetCase {
    const char* name;
    std::vector<Vector3> holders;  // the enemy stands at the origin, the player at (2, 0, 0)
    std::vector<bool> available;
    // Index into holders.
    int expectedTarget;
};

class HuntedTarget : public EnemyDecisions, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(HuntedTarget, PicksTheFirstLaterHolderAtAWiderAngleFromThePlayerThanTheFirstAvailable) {
    Enemy& enemy = PlaceRunners({}, {2, 0, 0}, true);
    Create();
    std::vector<GameObject*> holders;
    for (size_t i = 0; i < GetParam().holders.size(); ++i) {
        holders.push_back(AddPickup(ItemType::HP, GetParam().holders[i]));
        // Availability is the active state of the pickup inside the holder; the holder itself is
        // left alone.
        PickupOf(holders.back())->SetActive(GetParam().available[i]);
    }
    Begin();
    // The target is the pickup's transform, a child of the holder, and not the holder's own.
    EXPECT_EQ(enemy.posTarget.get(), PickupOf(holders[static_cast<size_t>(GetParam().expectedTarget)])->transform());
    EXPECT_FALSE(enemy.outActiveAllItem);
}

// Angles are measured at the enemy, from the direction of the player on +x: (2, 0, 2) is at 45
// degrees, (2, 0, 0.5) at 14, (0, 0, 3) at 90 and (-2, 0, 1) at 153. In the last case the start is
// 45, 14 is narrower, and 90 wins because the wider holders 0 and 3 are unavailable.
INSTANTIATE_TEST_SUITE_P(
    Layouts, HuntedTarget,
    ::testing::Values(
        TargetCase{"OnlyTheLastIsAvailable",
                   {{-2, 0, 1}, {2, 0, 2}, {0, 0, 3}, {-2, 0, -2}, {2, 0, 0.5f}},
                   {false, false, false, false, true},
                   4},
        TargetCase{"ALaterHolderAtAWiderAngle", {{2, 0, 2}, {2, 0, 0.5f}, {-2, 0, 1}}, {true, true, true}, 2},
        TargetCase{"NoLaterHolderAtAWiderAngle", {{-2, 0, 1}, {2, 0, 2}, {2, 0, 0.5f}}, {true, true, true}, 0},
        TargetCase{"UnavailableHoldersAreSkipped",
                   {{-2, 0, -1}, {2, 0, 2}, {2, 0, 0.5f}, {-2, 0, 0}, {0, 0, 3}},
                   {false, true, true, false, true},
                   4}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(EnemyDecisions, WithNothingAvailableTheHuntedEnemyPicksAnyHolderAndReTargetsOnlyOnArrival) {
    Enemy& enemy = PlaceRunners({}, {-3, 0, -3}, true);
    Create();
    std::vector<GameObject*> holders;
    for (const Vector3 at : {Vector3{2, 0, 2}, Vector3{-2, 0, 2}, Vector3{0, 0, 3}}) {
        holders.push_back(AddPickup(ItemType::HP, at));
        PickupOf(holders.back())->SetActive(false);
    }
    Begin();
    EXPECT_TRUE(log.Contains("checkTargetDiamond full inActive"));
    EXPECT_TRUE(enemy.outActiveAllItem);
    ASSERT_TRUE(enemy.posTarget);
    const engine::Transform* drawn = enemy.posTarget.get();
    // Any of the three holders is a valid pick here, so the rest of the test works from the one
    // that was drawn.
    EXPECT_TRUE(drawn->parent() == holders[0]->transform() || drawn->parent() == holders[1]->transform() ||
                drawn->parent() == holders[2]->transform());

    // A holder that was not drawn becomes the one available pickup, so the next choice has a
    // single right answer.
    GameObject* other = drawn->parent() == holders[0]->transform() ? holders[1] : holders[0];
    PickupOf(other)->SetActive(true);
    Frames(3);
    EXPECT_EQ(enemy.posTarget.get(), drawn) << "a hidden target is kept until the enemy gets there";

    // 0.03 from the target counts as having arrived, which triggers a new choice in the next
    // frame.
    enemy.transform()->SetPosition(drawn->position() + Vector3{0.03f, 0, 0});
    Frames(1);
    EXPECT_EQ(enemy.posTarget.get(), PickupOf(other)->transform());
    EXPECT_TRUE(enemy.outActiveAllItem) << "never cleared";
}

// The counterpart of the test above: with outActiveAllItem false, a target that goes inactive is
// replaced in the next frame, without the enemy having to reach it.
TEST_F(EnemyDecisions, TheHuntedEnemyDropsATakenTarget) {
    Enemy& enemy = PlaceRunners({}, {-3, 0, -3}, true);
    Create();
    GameObject* first = AddPickup(ItemType::HP, {2, 0, 2});
    GameObject* second = AddPickup(ItemType::HP, {-2, 0, 2});
    Begin();
    ASSERT_EQ(enemy.posTarget.get(), PickupOf(first)->transform());
    PickupOf(first)->SetActive(false);
    Frames(1);
    EXPECT_EQ(enemy.posTarget.get(), PickupOf(second)->transform());
    EXPECT_FALSE(enemy.outActiveAllItem);
}

// The enemy stands at the origin heading for a holder at (3, 0, 3); a player that comes close
// makes a holder at (-3, 0, -3) the better choice.
struct FleeCase {
    const char* name;
    Vector3 playerAt;
    bool invisible;
    bool flees;
};

class HuntedFlight : public EnemyDecisions, public ::testing::WithParamInterface<FleeCase> {};

// With the player at (0, 0, -5) the holder ahead is 135 degrees away from it and the one behind
// 45, so the first stays the target. A player at (0.5, 0, 0) swaps the two angles, but the enemy
// chooses again only if the player is close and visible.
TEST_P(HuntedFlight, TurnsAwayFromAClosePlayerItCanSee) {
    Enemy& enemy = PlaceRunners({}, {0, 0, -5}, true);
    Create();
    GameObject* ahead = AddPickup(ItemType::HP, {3, 0, 3});
    GameObject* behind = AddPickup(ItemType::HP, {-3, 0, -3});
    Begin();
    ASSERT_EQ(enemy.posTarget.get(), PickupOf(ahead)->transform());

    player->_isInvi = GetParam().invisible;
    player->transform()->SetPosition(GetParam().playerAt);
    Frames(1);
    EXPECT_EQ(enemy.posTarget.get(), PickupOf(GetParam().flees ? behind : ahead)->transform());
}

// The distance that triggers flight lies between 0.5 and 0.75. The invisible player stands exactly
// where the close one does, so the flag alone makes the difference.
INSTANTIATE_TEST_SUITE_P(Players, HuntedFlight,
                         ::testing::Values(FleeCase{"Close", {0.5f, 0, 0}, false, true},
                                           FleeCase{"CloseButInvisible", {0.5f, 0, 0}, true, false},
                                           FleeCase{"NotCloseEnough", {0.75f, 0, 0}, false, false}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
