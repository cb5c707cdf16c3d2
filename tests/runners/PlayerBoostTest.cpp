// The speed boost with its ghost trail, the blast that cuts it, and the invisibility.
#include "data/PlayerPrefsController.h"
#include "data/PlayerprefSave.h"
#include "map/GhostDisable.h"
#include "map/SCR_Pool.h"
#include "runners/Enemy.h"
#include "runners/PlayerController.h"
#include "runners/RunnerAnimatorNames.h"
#include "runners/RunnerTestScene.h"

#include <string>

using engine::GameObject;
using engine::Vector3;

namespace {

class PlayerBoost : public RunnerTestScene {
protected:
    // Boost cycles from now until the boost ends: each adds to the counter once, and the last
    // one resets it.
    int CountBoostCycles() {
        // A cycle shows as a rise of the counter between two frames. The last one resets it
        // instead, which is no rise, so one is added at the end: 27 rises give 28 cycles. Two
        // additions within one frame would count as one. A boost still running after 1000 frames
        // gives -1, which matches no expected count.
        int cycles = 0;
        float last = player->countTimeGhost;
        for (int frame = 0; frame < 1000 && player->isRunFast; ++frame) {
            Frames(1);
            if (player->countTimeGhost > last) ++cycles;
            last = player->countTimeGhost;
        }
        return player->isRunFast ? -1 : cycles + 1;
    }
    std::vector<GameObject*> ActiveGhosts() const {
        std::vector<GameObject*> shown;
        // The pool's list can hold empty entries and ghosts that are switched off, so both are
        // skipped. The returned pointers own nothing and are good only while the ghosts exist.
        for (const auto& ghost : SCR_Pool::GetObjectList(ghostTemplate)) {
            if (ghost && ghost->activeSelf()) shown.push_back(ghost.get());
        }
        return shown;
    }
};

}  // namespace

TEST_F(PlayerBoost, ABoostRunsAtOneAndAHalfTheDefaultAndRestoresTheSpeedItStartedAt) {
    MakePlayer();
    player->speedDefault = 2.0f;
    Create();
    // Differs from the default to show which speed is used where: the boost runs at 1.5 * 2.0 =
    // 3.0, taken from the default, while the 1.0 is kept in speedOldGhost and comes back at the
    // end.
    player->speed = 1.0f;
    player->RunFast();
    EXPECT_TRUE(player->isRunFast);
    EXPECT_FLOAT_EQ(player->speed, 3.0f);
    EXPECT_FLOAT_EQ(player->speedOldGhost, 1.0f);
    RunFor(2.7f);
    EXPECT_FLOAT_EQ(player->speed, 3.0f);
    RunFor(0.3f);
    EXPECT_FALSE(player->isRunFast);
    EXPECT_FLOAT_EQ(player->speed, 1.0f);
    EXPECT_EQ(player->countTimeGhost, 0.0f);
}

TEST_F(PlayerBoost, TheBoostLastsLongerWithEachHundredOfTheSavedBooster) {
    struct Case {
        int booster;
        int cycles;
    };
    // Each full hundred adds 27 cycles to the basic 28, and the remainder is dropped: 199 counts
    // as one hundred, 28 + 27 = 55, and 200 as two, 28 + 54 = 82.
    const Case cases[] = {{0, 28}, {99, 28}, {100, 55}, {199, 55}, {200, 82}};
    MakePlayer();
    Create();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.booster);
        PlayerPrefsController::SetBoosterPlayer(c.booster);
        player->RunFast();
        // Counting also runs the boost to its end, so the next row starts with the player out of
        // it.
        EXPECT_EQ(CountBoostCycles(), c.cycles);
    }
    EXPECT_TRUE(ActiveGhosts().empty()) << "standing idle leaves no ghost";
}

TEST_F(PlayerBoost, ARunningBoostLeavesFrozenGhostsInTheSavedCostume) {
    MakePlayer();
    StartLevel();
    PlayerprefSave::SetCurrentCostume(2);
    Frames(2);
    player->RunFast();
    ASSERT_TRUE(player->skinnedMeshGhost);
    EXPECT_EQ(player->skinnedMeshGhost->sharedMesh, costumes->characters[2].mesh_skin);
    EXPECT_EQ(player->skinnedMeshGhost->material, costumes->characters[2].material);

    Frames(12);
    const std::vector<GameObject*> ghosts = ActiveGhosts();
    // Keeps the loop below from passing on an empty list.
    ASSERT_GE(ghosts.size(), 2u);
    for (GameObject* ghost : ghosts) {
        EXPECT_EQ(ghost->GetComponent<GhostDisable>()->idCharacter, 2);
        // The animator sits on the ghost's first child. A frozen ghost is still in the Run state,
        // but at speed 0.
        const auto* pose = ghost->transform()->GetChild(0)->gameObject()->GetComponent<engine::Animator>();
        EXPECT_TRUE(pose->GetCurrentAnimatorStateInfo(0).IsName(RunnerAnimator::State::Run));
        EXPECT_EQ(pose->speed(), 0.0f);
        EXPECT_LT(ghost->transform()->position().z, player->transform()->position().z) << "left behind";
    }
}

TEST_F(PlayerBoost, EveryGhostIsDrawnInTheRunnersCostumeFromItsFirstFrame) {
    MakePlayer();
    StartLevel();
    PlayerprefSave::SetCurrentCostume(2);
    Frames(2);
    const Character& costume = costumes->characters[2];
    int drawn = 0, wrong = 0;
    // Looks at the ghosts in the render phase, when they are drawn. A check after Frames would
    // miss a ghost that is wrong in its first frame and put right later. The hook counts instead
    // of asserting, so a fault is reported once and not for each ghost in each frame.
    const int hook = world.AddPhaseHook(engine::FramePhase::Render, [&] {
        for (GameObject* ghost : ActiveGhosts()) {
            const auto* look = ghost->GetComponent<GhostDisable>();
            ++drawn;
            // The mesh can be compared directly, but the ghost has a see-through material of its
            // own, so there the texture is what must match the costume.
            if (look->skinnedMeshCostume->sharedMesh != costume.mesh_skin ||
                look->materialAlphaCostume->mainTexture != costume.material->mainTexture)
                ++wrong;
        }
    });
    player->RunFast();  // fresh copies are made mid-frame, from the boost's routine
    Frames(12);
    // The hook holds references to this function's locals, so it has to go before they do.
    world.RemovePhaseHook(hook);
    EXPECT_GT(drawn, 2);
    EXPECT_EQ(wrong, 0) << "a ghost (or the shared see-through material) showed another costume";
}

TEST_F(PlayerBoost, ABombBlastCutsTheBoostBackToTheSpeedItStartedAt) {
    MakePlayer();
    player->speedDefault = 2.0f;
    StartLevel();
    Frames(2);
    // Neither the default 2.0 nor the boosted 3.0, so the value found after the blast can only be
    // the saved one.
    player->speed = 1.2f;
    player->RunFast();
    Frames(12);
    ASSERT_GT(player->countTimeGhost, 0.0f);
    AddZone("item_boom_attack", player->transform()->position() + Vector3{0, 0.1f, 0}, {0.4f, 0.3f, 0.4f});
    Frames(1);
    EXPECT_FALSE(player->isRunFast);
    EXPECT_FLOAT_EQ(player->speed, 1.2f);
    // A routine still alive would raise the counter again during these frames, so a zero here
    // shows that it stopped and not merely that it was reset.
    Frames(20);
    EXPECT_EQ(player->countTimeGhost, 0.0f) << "the routine was stopped";
}

TEST_F(PlayerBoost, ABlastWithoutABoostLeavesTheSpeedAlone) {
    MakePlayer();
    StartLevel();
    Frames(2);
    // Restoring the speed without checking for a boost would overwrite this 1.4 with whatever
    // speedOldGhost holds.
    player->speed = 1.4f;
    player->StunBombs(player->transform()->position());
    EXPECT_FLOAT_EQ(player->speed, 1.4f);
}

namespace {

struct InvisibleCase {
    const char* what;
    bool chaser;
};

class PlayerInvisible : public PlayerBoost, public ::testing::WithParamInterface<InvisibleCase> {};

}  // namespace

TEST_P(PlayerInvisible, InvisibilitySwapsTheLookForThreeSecondsAndHidesOnlyARunner) {
    const bool chaser = GetParam().chaser;
    if (chaser) level.Mission_Enemy = "Catch";
    MakePlayer();
    Enemy& enemy = MakeEnemy({-3, 0, -3});
    StartLevel();
    PlayerprefSave::SetCurrentCostume(1);
    Frames(2);
    // The one being hunted: the player in a normal level, the enemy in a "Catch" level.
    engine::Transform* const runner = chaser ? enemy.transform() : player->transform();
    ASSERT_EQ(manager->objectIsRunner.get(), runner);

    AddPickup(ItemType::Invi, player->transform()->position());
    Frames(1);
    EXPECT_TRUE(player->_isInvi);
    // Going invisible takes a hunted player away from its chasers by clearing their target. A
    // chasing player is not the target, so the enemy must stay in place there.
    EXPECT_EQ(manager->objectIsRunner.get(), chaser ? runner : nullptr);
    EXPECT_EQ(player->meshRendererBase->material, player->materialBaseAlpha);
    EXPECT_EQ(player->meshRendererCostomer->material, player->materialCostomerAlpha);
    const engine::TexturePtr costumeTexture = costumes->characters[1].material->mainTexture;
    EXPECT_EQ(player->materialBaseAlpha->mainTexture, costumeTexture);
    EXPECT_EQ(player->materialCostomerAlpha->mainTexture, costumeTexture);

    // Brackets the three seconds: still invisible after 2.9 s, visible after 3.1 s.
    RunFor(2.9f);
    EXPECT_TRUE(player->_isInvi);
    RunFor(0.2f);
    EXPECT_FALSE(player->_isInvi);
    EXPECT_EQ(manager->objectIsRunner.get(), runner);
    // The two renderers get their looks back from different places: the base from the player's own
    // material, the costume from the entry of the current costume.
    EXPECT_EQ(player->meshRendererBase->material, player->materialBase);
    EXPECT_EQ(player->meshRendererCostomer->material, costumes->characters[1].material);
}

INSTANTIATE_TEST_SUITE_P(Roles, PlayerInvisible,
                         ::testing::Values(InvisibleCase{"Runner", false}, InvisibleCase{"Chaser", true}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.what); });
