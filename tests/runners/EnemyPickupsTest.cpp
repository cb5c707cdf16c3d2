/*
 * Checks what hits, attack zones and pickups do to an enemy. Hits go through Attacked, which
 * ignores further blows for a short grace time and ends the level as won when the hunted enemy
 * runs out of hit points. Zones stun or slow an enemy that touches them, and the timing checks sit
 * just before and just after the moment an effect should end. Pickups are added between Create and
 * Begin; the hunted enemy collects them, while chasers run through.
 */
#include "runners/EnemyTestScene.h"

#include "platform/render/Renderers.h"
#include "runners/RunnerAnimatorNames.h"

#include <algorithm>
#include <climits>
#include <string>

using engine::GameObject;
using engine::Vector3;

namespace {

class EnemyPickups : public EnemyTestScene {
protected:
    // Contains can tell that a line was logged but not how often, which is what shows that
    // repeated hits were ignored.
    int LogLinesStartingWith(std::string_view start) const {
        return static_cast<int>(std::count_if(log.Lines().begin(), log.Lines().end(),
                                              [&](const std::string& line) { return line.starts_with(start); }));
    }
};

constexpr Vector3 kPlayerAway{-3, 0, -3};

// ---- hit points -------------------------------------------------------------------------------

TEST_F(EnemyPickups, HitsWithinTheGraceTimeCountOnce) {
    Enemy& enemy = PlaceRunners({}, kPlayerAway, true);
    Begin();
    ASSERT_EQ(enemy.HpPlayer, 100);

    enemy.Attacked(30);
    // The second hit comes at once and the third 0.1 s later, both inside the grace time, so 100
    // drops to 70 and not to 10.
    enemy.Attacked(30);
    RunFor(0.1f);
    enemy.Attacked(30);
    EXPECT_EQ(enemy.HpPlayer, 70);
    EXPECT_EQ(LogLinesStartingWith("Attacked "), 1);
    EXPECT_TRUE(log.Contains("Attacked Enemy0=>30"));

    // PlaceRunners gives the player a speedDefault of 0, so 0.6 clearly differs from the value to
    // be restored.
    player->speed = 0.6f;  // slowed by its contact
    // Brings the time since the first hit to about 0.22 s, which is past the grace time.
    RunFor(0.12f);
    EXPECT_EQ(player->speed, player->speedDefault) << "the grace's end lifts the chaser's slowdown";
    enemy.Attacked(30);
    EXPECT_EQ(enemy.HpPlayer, 40);
    // The bar shows the remaining share: 40 of 100.
    EXPECT_FLOAT_EQ(enemy.fillHp, 0.4f);
}

TEST_F(EnemyPickups, TheLastHitBringsTheHuntedEnemyDownAndWinsTheLevel) {
    Enemy& enemy = PlaceRunners({}, kPlayerAway, true);
    Begin();
    enemy.Attacked(100);
    Frames(1);
    EXPECT_EQ(enemy.HpPlayer, 0);
    EXPECT_EQ(manager->gameState, GameState::GameWin);
    EXPECT_FALSE(enemy._isLive);
    EXPECT_FALSE(enemy.objHp->activeSelf());
    // The enemy plays its losing pose because the level is won by the player.
    EXPECT_TRUE(enemy.checkAnimPlay(RunnerAnimator::State::Lose));
    EXPECT_EQ(player->statePlayer, StatePlayer::EndGame);
}

TEST_F(EnemyPickups, NoBlowOverflowsOrHealsTheHuntedEnemy) {
    Enemy& enemy = PlaceRunners({}, kPlayerAway, true);
    Begin();
    enemy.HpPlayer = INT_MAX;
    // Subtracting INT_MIN from INT_MAX would overflow an int, and smaller negative damage would
    // heal. The hit points must stay as they are.
    enemy.Attacked(INT_MIN);
    EXPECT_EQ(enemy.HpPlayer, INT_MAX);
    RunFor(0.25f);  // past the grace time
    enemy.Attacked(INT_MAX);
    EXPECT_EQ(enemy.HpPlayer, 0);
}

// ---- attack zones and stuns -------------------------------------------------------------------

struct ZoneCase {
    const char* name;
    const char* tag;
    // Shows the enemy's own electric effect before the zone arrives; it must not protect the enemy
    // from an electric zone.
    bool ownAuraShowing;
    bool freezesAnimation;  // every stun but a bomb's
};

class EnemyStun : public EnemyPickups, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(EnemyStun, AZoneStunsTheEnemyForTwoAndAHalfSeconds) {
    Enemy& enemy = PlaceRunners({}, kPlayerAway, false);
    Begin();
    enemy.effElectric->SetActive(GetParam().ownAuraShowing);
    AddZone(GetParam().tag, {0, 0.1f, 0}, {0.3f, 0.3f, 0.3f});
    Frames(2);
    EXPECT_TRUE(enemy._isStun);
    EXPECT_FALSE(enemy._isLive);
    EXPECT_TRUE(enemy.effStun->activeSelf());
    EXPECT_EQ(enemy.anim->speed() == 0.0f, GetParam().freezesAnimation);

    // With the two frames above this is about 2.34 s into the stun, and the next wait takes it to
    // about 2.64 s, so the two checks enclose the 2.5 s limit.
    RunFor(2.3f);
    EXPECT_TRUE(enemy._isStun);
    RunFor(0.3f);
    EXPECT_FALSE(enemy._isStun);
    EXPECT_TRUE(enemy._isLive);
    EXPECT_FALSE(enemy._isAttackBoom);
}

INSTANTIATE_TEST_SUITE_P(
    Zones, EnemyStun,
    ::testing::Values(ZoneCase{"Ice", "item_ice_attack", false, true},
                      ZoneCase{"ElectricWithItsOwnAuraShowing", "item_electric_attack", true, true},
                      ZoneCase{"BombBlast", "item_boom_attack", false, false}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

struct EndCase {
    const char* name;
    bool won;
    // The enemy's pose, which is the reverse of the player's result.
    std::string_view pose;
};

class EnemyStunAtTheEnd : public EnemyPickups, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EnemyStunAtTheEnd, AStunRunningWhenTheLevelEndsIsNeverLifted) {
    Enemy& enemy = PlaceRunners({}, kPlayerAway, false);
    Begin();
    AddZone("item_ice_attack", {0, 0.1f, 0}, {0.3f, 0.3f, 0.3f});
    Frames(2);
    ASSERT_TRUE(enemy._isStun);
    if (GetParam().won) {
        manager->GameWin();
    } else {
        manager->GameOver();
    }
    // Longer than the 2.5 s a zone's stun lasts, so its timer would have revived the enemy by now
    // if the end of the level did not prevent it.
    RunFor(3.0f);
    EXPECT_FALSE(enemy._isLive);
    EXPECT_FALSE(enemy._isMove);
    EXPECT_TRUE(enemy.checkAnimPlay(GetParam().pose));
}

INSTANTIATE_TEST_SUITE_P(Endings, EnemyStunAtTheEnd,
                         ::testing::Values(EndCase{"Won", true, RunnerAnimator::State::Lose},
                                           EndCase{"Lost", false, RunnerAnimator::State::Win}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(EnemyPickups, AChaserSlowsInShowingMudOnceItsRampIsDone) {
    Enemy& enemy = PlaceRunners({}, kPlayerAway, false);
    Begin();
    manager->objectIsRunner = nullptr;
    RunUntilRamped(enemy);
    // Centred 0.3 ahead and 0.6 deep, so the mud begins at the enemy's position and the slowdown
    // shows within two frames.
    engine::BoxCollider* mud = AddZone("item_mud_attack", enemy.transform()->position() + Vector3{0, 0.1f, 0.3f},
                                       {0.5f, 0.3f, 0.6f});
    // Mud slows only while its renderer is enabled. Switching it off and on with the enemy still
    // inside changes the speed in the next frame, without a new entry into the zone.
    auto* puddle = mud->gameObject()->AddComponent<engine::MeshRenderer>();
    Frames(2);
    EXPECT_FLOAT_EQ(enemy.speed, 0.5f * enemy.speedDefault);
    puddle->SetEnabled(false);
    Frames(1);
    EXPECT_FLOAT_EQ(enemy.speed, enemy.speedDefault);
    puddle->SetEnabled(true);
    Frames(1);
    ASSERT_FLOAT_EQ(enemy.speed, 0.5f * enemy.speedDefault);
    RunFor(1.5f);
    EXPECT_FLOAT_EQ(enemy.speed, enemy.speedDefault) << "out of the mud";
}

// ---- pickups ----------------------------------------------------------------------------------

TEST_F(EnemyPickups, ChasersRunThroughPickups) {
    Enemy& enemy = PlaceRunners({}, kPlayerAway, false);
    Create();
    GameObject* gem = AddPickup(ItemType::Diamond, {0, 0, 0.15f});
    GameObject* health = AddPickup(ItemType::HP, {0, 0, 0.3f});
    Begin();
    manager->objectIsRunner = nullptr;
    RunUntilRamped(enemy);
    // Beyond both pickups, at 0.15 and 0.3, so the enemy has passed them and did not merely stop
    // short.
    ASSERT_GT(enemy.transform()->position().z, 0.5f);
    EXPECT_TRUE(PickupOf(gem)->activeSelf());
    EXPECT_TRUE(PickupOf(health)->activeSelf());
    EXPECT_EQ(manager->listsDiamond->size(), 1u);
}

TEST_F(EnemyPickups, TheHuntedEnemyTakesAGemAndHeadsForTheNextPickup) {
    Enemy& enemy = PlaceRunners({}, kPlayerAway, true);
    Create();
    GameObject* gem = AddPickup(ItemType::Diamond, {0, 0, 0.3f});
    GameObject* health = AddPickup(ItemType::HP, {3, 0, -3});
    Begin();
    // Seen from the enemy, the gem is 135 degrees away from the player and the health pickup 90,
    // so the gem, first in line, is kept as the target.
    ASSERT_EQ(enemy.posTarget.get(), PickupOf(gem)->transform());
    RunFor(0.5f);
    EXPECT_FALSE(PickupOf(gem)->activeSelf());
    // Taking the gem removes it from the manager's list, yet an empty list does not end the level
    // when the enemy emptied it.
    EXPECT_TRUE(manager->listsDiamond->empty());
    EXPECT_EQ(enemy.posTarget.get(), PickupOf(health)->transform());
    EXPECT_EQ(manager->gameState, GameState::GameStart) << "the enemy's gems win nothing";
}

TEST_F(EnemyPickups, TheHuntedEnemyGetsUpTwoSecondsAfterItsOwnBombGoesOff) {
    Enemy& enemy = PlaceRunners({}, kPlayerAway, true);
    Create();
    GameObject* bomb = AddPickup(ItemType::Bom, {0, 0, 0.3f});
    Begin();
    // The pickup going inactive marks the moment the bomb is taken; the later waits count from
    // here.
    for (int frame = 0; PickupOf(bomb)->activeSelf() && frame < 100; ++frame) Frames(1);
    ASSERT_FALSE(PickupOf(bomb)->activeSelf()) << "the bomb was placed";
    Frames(2);
    EXPECT_TRUE(enemy._isStun);
    EXPECT_EQ(enemy.HpPlayer, 50) << "its own blast costs half its hit points";

    // About 1.84 s after the pickup the enemy is still down, and at about 2.14 s it is up. That is
    // earlier than the 2.5 s of a zone's stun, so the bomb's own two seconds end it.
    RunFor(1.8f);
    EXPECT_TRUE(enemy._isStun);
    RunFor(0.3f);  // the blast's stun timer has not run out yet
    EXPECT_FALSE(enemy._isStun);
    EXPECT_TRUE(enemy._isLive);
    EXPECT_FALSE(enemy._isAttackBoom);
}

}  // namespace
