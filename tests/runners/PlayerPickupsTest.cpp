// Pickups, gems, attack zones, mud, blows and stuns on the player.
#include "core/Utils.h"
#include "map/Item.h"
#include "map/Laser.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Renderers.h"
#include "runners/AnimParameter.h"
#include "runners/PlayerController.h"
#include "runners/RunnerAnimatorNames.h"
#include "runners/RunnerTestScene.h"

#include <climits>
#include <string>

using engine::GameObject;
using engine::Vector3;

namespace {

// Tests here call Playing() or build the level by hand, then put a zone or a pickup on the player
// and step a frame, because contacts are only met by a physics step.
class PlayerPickups : public RunnerTestScene {
protected:
    // A level in play with the player running on open ground.
    void Playing() {
        // The player has to exist before StartLevel(), which closes the creation batch and starts
        // the game. The two frames then carry it onto the ground and into its run state.
        MakePlayer();
        StartLevel();
        Frames(2);
    }
    Vector3 Feet() const { return player->transform()->position(); }
    // A zone of `tag` around the player, met at the next physics step.
    engine::BoxCollider* ZoneOnPlayer(const std::string& tag) {
        // The box reaches from 0.05 below the feet to 0.25 above them, the full height of the
        // body, and 0.2 to each side, so one frame of running cannot carry the player out before
        // the step that meets it.
        return AddZone(tag, Feet() + Vector3{0, 0.1f, 0}, {0.4f, 0.3f, 0.4f});
    }
    // Returns the holder, not the item on it. Taking an item switches off the holder's child, so
    // tests look at PickupOf(holder).
    GameObject* TakeAtFeet(ItemType kind) {
        GameObject* holder = AddPickup(kind, Feet());
        Frames(1);
        return holder;
    }
    static ItemType KindOf(const engine::Ref<GameObject>& holder) {
        return PickupOf(holder.get())->GetComponent<Item>()->ItemType;
    }
};

}  // namespace

TEST_F(PlayerPickups, HealthHealsHalfTheMaximumUpToTheMaximum) {
    struct Case {
        int max, hp, healed;
    };
    // Half of 150 is 75: 100 + 75 is cut to 150, and 40 + 75 gives 115. The half is a whole-number
    // division, so 7 / 2 adds 3 and 1 becomes 4.
    const Case cases[] = {{150, 100, 150}, {150, 40, 115}, {7, 1, 4}};
    Playing();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hp);
        player->MaxHpPlayer = c.max;
        player->HpPlayer = c.hp;
        GameObject* holder = TakeAtFeet(ItemType::HP);
        EXPECT_EQ(player->HpPlayer, c.healed);
        EXPECT_FLOAT_EQ(player->fillHp, static_cast<float>(c.healed) / static_cast<float>(c.max));
        EXPECT_FALSE(PickupOf(holder)->activeSelf());
        EXPECT_TRUE(player->effHP->activeSelf());
        // The effect must be gone before the next case, which expects the pickup to switch it on
        // again.
        RunFor(1.6f);
        EXPECT_FALSE(player->effHP->activeSelf());
    }
}

// A blow of INT_MIN on INT_MAX hit points overflowed (UBSan: 2147483647 - -2147483648); a negative
// blow healed. Blows are compared with the hit points, never subtracted past them.
TEST_F(PlayerPickups, NoBlowOverflowsOrHealsTheHitPoints) {
    struct Case {
        int hp, blow, hpAfter;
    };
    // A blow below zero leaves the hit points as they were, and 99 on 100 leaves 1, so none of
    // these cases reaches zero and the level stays in play.
    const Case cases[] = {{INT_MAX, INT_MIN, INT_MAX}, {100, -50, 100}, {100, 99, 1}};
    Playing();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hp) + " hit by " + std::to_string(c.blow));
        player->HpPlayer = c.hp;
        player->Attacked(c.blow);
        EXPECT_EQ(player->HpPlayer, c.hpAfter);
        EXPECT_EQ(manager->gameState, GameState::GameStart);
    }
    // A blow equal to the hit points leaves exactly 0 and ends the game. It comes last because the
    // cases above need a level still in play.
    player->HpPlayer = INT_MAX;
    player->Attacked(INT_MAX);
    EXPECT_EQ(player->HpPlayer, 0);
    EXPECT_EQ(manager->gameState, GameState::GameOver);
}

namespace {

// One runner before and after a blast. A knocked-out runner shows as _isLive being false while the
// level itself goes on.
struct BlastCase {
    const char* what;
    bool chaser;
    int hp;
    int hpAfter;
    bool knockedOut;
};

class PlayerBlast : public PlayerPickups, public ::testing::WithParamInterface<BlastCase> {};

}  // namespace

TEST_P(PlayerBlast, ABombBlastHurtsTheRunnerByHalfItsMaximumAndStunsForTwoSeconds) {
    const BlastCase& c = GetParam();
    // The mission has to be set before Playing(), since Create() copies the level record into the
    // remote data.
    if (c.chaser) level.Mission_Enemy = "Catch";
    Playing();
    // The expected values rest on this maximum: a blast takes 75.
    ASSERT_EQ(player->MaxHpPlayer, 150);
    player->HpPlayer = c.hp;
    ZoneOnPlayer("item_boom_attack");
    Frames(1);
    EXPECT_EQ(player->HpPlayer, c.hpAfter);
    EXPECT_TRUE(player->_isStun);
    EXPECT_TRUE(player->effStun->activeSelf());
    // A blast shifts the effect low and behind the body, away from the (0, 0.3, 0) above the feet
    // where it is built and where a freeze shows it.
    EXPECT_EQ(player->effStun->transform()->localPosition(), (Vector3{0, 0.1f, -0.15f}));
    EXPECT_TRUE(player->checkAnimPlay(RunnerAnimator::State::Die));
    EXPECT_EQ(player->_isLive, !c.knockedOut);

    // Just past the two seconds, so the stun and its locks must have been lifted.
    RunFor(2.1f);
    EXPECT_FALSE(player->_isStun);
    EXPECT_FALSE(player->_lockMove);
    EXPECT_FALSE(player->_isAttackBoom);
    EXPECT_EQ(player->_isLive, !c.knockedOut) << "a knock-out lasts";
    EXPECT_EQ(manager->gameState, GameState::GameStart);

    // Ten more points take the hurt runner from 25 to 15 and the chaser from 100 to 90, while the
    // knocked-out runner has only 1 left and loses the game.
    player->Attacked(10);
    EXPECT_EQ(manager->gameState, c.knockedOut ? GameState::GameOver : GameState::GameStart)
        << "the next blow ends a knocked-out runner";
}

// 100 - 75 leaves 25. 60 - 75 would fall below zero, but the blast stops at 1 and knocks the
// runner out instead of ending the game. A chaser is stunned without losing anything.
INSTANTIATE_TEST_SUITE_P(Blast, PlayerBlast,
                         ::testing::Values(BlastCase{"RunnerKnockedOut", false, 60, 1, true},
                                           BlastCase{"RunnerHurt", false, 100, 25, false},
                                           BlastCase{"ChaserUnhurt", true, 100, 100, false}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.what); });

namespace {

struct ZoneCase {
    const char* what;
    const char* tag;
    bool ownAura;
    bool stuns;
};

class PlayerAttackZone : public PlayerPickups, public ::testing::WithParamInterface<ZoneCase> {};

}  // namespace

TEST_P(PlayerAttackZone, IceAndElectricZonesFreezeThePlayerForTwoSeconds) {
    const ZoneCase& c = GetParam();
    Playing();
    // The player's own aura carries the same tag as the electric zone. While it is on, an electric
    // zone has no effect on the player.
    player->effElectric->SetActive(c.ownAura);
    ZoneOnPlayer(c.tag);
    Frames(1);
    EXPECT_EQ(player->_isStun, c.stuns);
    EXPECT_EQ(player->_lockMove, c.stuns);
    EXPECT_EQ(player->effStun->activeSelf(), c.stuns);
    // The freeze stops the animator on its current pose, where a blast plays the Die state
    // instead.
    EXPECT_FLOAT_EQ(player->anim->speed(), c.stuns ? 0.0f : 1.0f);
    // The rest checks the recovery, which only a stunned player goes through.
    if (!c.stuns) return;
    EXPECT_EQ(player->effStun->transform()->localPosition(), (Vector3{0, 0.3f, 0}));

    RunFor(2.1f);
    EXPECT_FALSE(player->_isStun);
    EXPECT_TRUE(player->_isMove);
    EXPECT_FLOAT_EQ(player->anim->speed(), 1.0f);
    EXPECT_TRUE(player->checkAnimPlay(RunnerAnimator::State::Run));
}

INSTANTIATE_TEST_SUITE_P(Zones, PlayerAttackZone,
                         ::testing::Values(ZoneCase{"Ice", "item_ice_attack", false, true},
                                           ZoneCase{"Electric", "item_electric_attack", false, true},
                                           ZoneCase{"ElectricAgainstOwnAura", "item_electric_attack", true, false},
                                           ZoneCase{"OtherTag", "boundMove", false, false}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.what); });

TEST_F(PlayerPickups, AStunOutsideTheBoundsChangesNothing) {
    Playing();
    // This is the lock the bounds put on the player. While it holds, both kinds of stun are
    // ignored, so neither the effect nor the animator changes.
    player->LockMove(true);
    for (const bool isStunBoom : {false, true}) {
        player->Stun(true, isStunBoom);
        EXPECT_FALSE(player->_isStun);
        EXPECT_FALSE(player->effStun->activeSelf());
        EXPECT_FLOAT_EQ(player->anim->speed(), 1.0f);
        EXPECT_TRUE(player->_isMove);
    }
    // Ending a stun normally frees the movement, but it must leave this lock in place.
    player->Stun(false, false);
    EXPECT_TRUE(player->_lockMove) << "only the bounds lift their lock";
}

TEST_F(PlayerPickups, VisibleMudSlowsEvenABoostAndLeavingItGivesTheDefaultSpeed) {
    MakePlayer();
    player->speedDefault = 2.0f;
    StartLevel();
    Frames(2);
    player->LockMove(true);  // stays in the mud
    player->RunFast();
    ASSERT_FLOAT_EQ(player->speed, 3.0f);
    // A mud zone without an enabled renderer does not slow the player, so the renderer is added
    // before the next frame steps the physics.
    engine::BoxCollider* mud = ZoneOnPlayer("item_mud_attack");
    auto* puddle = mud->gameObject()->AddComponent<engine::MeshRenderer>();
    Frames(2);
    EXPECT_FLOAT_EQ(player->speed, 0.6f);
    // The player is still inside the zone. Hiding the puddle alone brings the default speed back,
    // and showing it slows the player again, so visibility counts during the whole stay and not
    // just on entry.
    puddle->SetEnabled(false);
    Frames(1);
    EXPECT_FLOAT_EQ(player->speed, 2.0f);
    puddle->SetEnabled(true);
    Frames(1);
    EXPECT_FLOAT_EQ(player->speed, 0.6f);

    // Moving the zone away makes the player leave it while the boost is still running: the speed
    // becomes 2.0, not the boosted 3.0.
    mud->transform()->SetPosition({5, 0, -5});
    Frames(1);
    EXPECT_FLOAT_EQ(player->speed, 2.0f) << "not the boost's speed";
    EXPECT_TRUE(player->isRunFast);
}

namespace {

// Expected state after one gem is taken out of `gems`. The enemy count includes the one the test
// places itself.
struct GemCase {
    const char* what;
    bool chaser;
    int gems;
    bool wins;
    size_t enemies;  // after the first gem
    int targetAfter;
};

class PlayerGems : public PlayerPickups, public ::testing::WithParamInterface<GemCase> {};

}  // namespace

TEST_P(PlayerGems, TheRunnerWinsWithItsLastGemAndAddsAnEnemyForEachOther) {
    const GemCase& c = GetParam();
    if (c.chaser) level.Mission_Enemy = "Catch";
    MakePlayer();
    MakeEnemy({-3, 0, -3});
    // AddPickup() searches the manager's templates, which Create() fills in. The gems must also
    // lie there before GameStart(), after which the target equals their number.
    Create();
    GameObject* first = AddPickup(ItemType::Diamond, Feet());
    // The other gems lie at (2, 0, -3) and further back, out of reach during the single frame.
    for (int gem = 1; gem < c.gems; ++gem) AddPickup(ItemType::Diamond, {2.0f, 0, -2.0f - static_cast<float>(gem)});
    manager->GameStart();
    ASSERT_EQ(player->targetDiamond, c.gems);

    Frames(1);
    EXPECT_FALSE(PickupOf(first)->activeSelf());
    EXPECT_EQ(Utils::DiamondGameplay, 1);
    // The manager's list is the map's own list, so it grew with AddPickup() and shrinks when the
    // gem is taken.
    EXPECT_EQ(manager->listsDiamond->size(), static_cast<size_t>(c.gems - 1));
    EXPECT_EQ(player->targetDiamond, c.targetAfter);
    EXPECT_EQ(manager->gameState, c.wins ? GameState::GameWin : GameState::GameStart);
    EXPECT_EQ(player->statePlayer == StatePlayer::EndGame, c.wins);
    EXPECT_EQ(manager->enemys.size(), c.enemies);
}

// With one gem the target drops from 1 to 0 and the runner wins, so no enemy joins the first. With
// two it drops to 1 and a second enemy appears. A chaser's target stays at 2 and nobody is added.
INSTANTIATE_TEST_SUITE_P(Gems, PlayerGems,
                         ::testing::Values(GemCase{"RunnerLastGem", false, 1, true, 1, 0},
                                           GemCase{"RunnerOneOfTwo", false, 2, false, 2, 1},
                                           GemCase{"ChaserOneOfTwo", true, 2, false, 1, 2}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.what); });

TEST_F(PlayerPickups, TakenItemsComeBackAfterTheCooldownButGemsNever) {
    MakePlayer();
    Create();
    // These two stay untouched, so taking the gem at the feet is not the last one and does not win
    // the level.
    AddPickup(ItemType::Diamond, {2, 0, -2});
    AddPickup(ItemType::Diamond, {2, 0, -3});
    manager->GameStart();
    Frames(1);
    TakeAtFeet(ItemType::Diamond);
    TakeAtFeet(ItemType::Shield);
    EXPECT_TRUE(player->effElectric->activeSelf());
    // Counted after both items are taken, so whatever returns shows up as growth.
    const size_t listed = map->listItem->size();

    RunFor(static_cast<float>(level.CD_Booster_Trap) + 0.2f);
    // Exactly one more entry: had the gem come back too, there would be two.
    ASSERT_EQ(map->listItem->size(), listed + 1);
    EXPECT_EQ(KindOf(map->listItem->back()), ItemType::Shield);
    EXPECT_FALSE(player->effElectric->activeSelf()) << "the aura lasts 3 s";
}

TEST_F(PlayerPickups, ALaserOnThePlayerForTenFramesTakesTwentyHitPoints) {
    Playing();
    // Keeps the player from running out of the beam, which crosses the body at height 0.1 from one
    // unit left to one unit right.
    player->LockMove(true);
    const Vector3 feet = Feet();
    // The batch holds the laser back until its end points and renderer are set.
    world.BeginBatch();
    GameObject* beam = GameObject::Create("Laser");
    beam->transform()->SetPosition(feet + Vector3{-1, 0.1f, 0});
    auto* laser = beam->AddComponent<Laser>();
    laser->timeLaser = 100;
    laser->startPoint = beam->transform();
    laser->endPoint = GameObject::Create("LaserEnd")->transform();
    laser->endPoint->SetPosition(feet + Vector3{1, 0.1f, 0});
    laser->lineRenderer = beam->AddComponent<engine::LineRenderer>();
    world.EndBatch();
    laser->lineRenderer->SetEnabled(true);  // on from now: its pulse waits 100 s
    const int before = player->HpPlayer;
    Frames(10);
    // The beam takes 2 hit points in each frame: 10 x 2 = 20.
    EXPECT_EQ(player->HpPlayer, before - 20);
}

TEST_F(PlayerPickups, AStunInTheAirEndsTheCutShortActionSoThePlayerLandsAndSteersAgain) {
    Playing();
    player->JumpOverWall();
    Frames(6);  // past the clip's ResetJump: only its EndAction would end the action now
    ASSERT_TRUE(player->isAction);
    ASSERT_EQ(player->anim->GetInteger(AnimParameter::jump), 0);
    ZoneOnPlayer("item_ice_attack");
    Frames(1);
    ASSERT_TRUE(player->_isStun);

    // Two seconds of stun, then half a second to land and run again.
    RunFor(2.5f);
    EXPECT_FALSE(player->_isStun);
    EXPECT_FALSE(player->isAction);
    EXPECT_FALSE(player->_isJump);
    EXPECT_TRUE(player->checkAnimPlay(RunnerAnimator::State::Run));
    const float yaw = player->transform()->eulerAngles().y;
    // From facing +z this stick position turns the runner to 135 degrees. An action left open by
    // the stun would block turning, and the yaw would stay where it was.
    PressStick(0.7f, -0.7f);
    Frames(2);
    EXPECT_GT(std::abs(player->transform()->eulerAngles().y - yaw), 45.0f);
}
