// The player around the run: creation, the idle poses, the roles, hit points and gem count, the
// arrows, the end poses and the continue.
#include "data/PlayerPrefsController.h"
#include "map/ArrowPointerController.h"
#include "map/SCR_Pool.h"
#include "platform/ui/Image.h"
#include "runners/Enemy.h"
#include "runners/PlayerController.h"
#include "runners/RunnerAnimatorNames.h"
#include "runners/RunnerTestScene.h"

#include <string>

using engine::GameObject;

namespace {

class PlayerFlow : public RunnerTestScene {
protected:
    bool Greeting() const { return player->checkAnimPlay(RunnerAnimator::State::Hello); }
    // Greetings that start within the next `seconds`.
    int CountGreetings(float seconds) {
        // Counts changes from not waving to waving, so a greeting already running at the call is
        // left out. Calls made one after another therefore never count the same greeting twice.
        int count = 0;
        bool waving = Greeting();
        for (float t = 0; t < seconds; t += kFrame) {
            Frames(1);
            if (Greeting() && !waving) ++count;
            waving = Greeting();
        }
        return count;
    }
};

}  // namespace

TEST_F(PlayerFlow, CreationEmptiesThePoolsPublishesTheInstanceAndTakesTheDefaultSpeed) {
    // Without an entry put in beforehand, the empty pool expected below would prove nothing.
    SCR_Pool::GetFreeObject(ghostTemplate);  // left over from an earlier scene
    MakePlayer();
    player->speedDefault = 1.7f;
    Create();
    EXPECT_TRUE(SCR_Pool::entries.empty());
    EXPECT_EQ(PlayerController::Instance, player);
    EXPECT_FLOAT_EQ(player->speed, 1.7f);

    engine::Destroy(player->gameObject());
    // The destruction is carried out in this frame; player must not be used after it.
    Frames(1);
    EXPECT_EQ(PlayerController::Instance, nullptr);
}

TEST_F(PlayerFlow, TheIdleGreetingWavesASecondInThenEveryTenToThirteenSecondsBeforePlay) {
    MakePlayer();
    Create();
    // The windows follow on from each other and end at 0.9, 1.1, 10.9 and 27.9 s. With the first
    // wave at 1 s and gaps of 10 to 13 s, the second comes between 11 and 14 s and the third
    // between 21 and 27 s. The fourth cannot start before 31 s, so the last window holds exactly
    // two.
    EXPECT_EQ(CountGreetings(0.9f), 0);
    EXPECT_EQ(CountGreetings(0.2f), 1);
    EXPECT_EQ(CountGreetings(9.8f), 0) << "at least 9 s and the first second again";
    EXPECT_EQ(CountGreetings(17.0f), 2) << "the second by 14 s, the third by 27 s";
}

TEST_F(PlayerFlow, StraighteningTheModelBeforePlayEndsTheGreeting) {
    MakePlayer();
    Create();
    // Half a turn away, so that the model has something to straighten within the 0.55 s.
    player->basePlayer->SetLocalEulerAngles({0, 180, 0});
    player->StopDelayAnimIdel2();
    RunFor(0.55f);
    EXPECT_NEAR(player->basePlayer->localEulerAngles().y, 0, 0.01f);
    // Longer than the longest gap of 13 s, so a greeting that was still scheduled would show up.
    EXPECT_EQ(CountGreetings(15.0f), 0);
}

namespace {

struct RoleCase {
    const char* what;
    bool chaser;
    const char* idlePose;
};

class PlayerRole : public PlayerFlow, public ::testing::WithParamInterface<RoleCase> {};

}  // namespace

TEST_P(PlayerRole, TheMissionSetsTheIdlePoseTheSpeedTheBarAndTheArrows) {
    const RoleCase& c = GetParam();
    if (c.chaser) level.Mission_Enemy = "Catch";
    MakePlayer();
    player->speedDefault = 1.2f;
    // Unlike the default speed, so the speed after GameStart tells which role was applied.
    player->speedPursuer = 1.6f;
    Enemy& enemy = MakeEnemy({-3, 0, -3});
    Create();
    std::vector<GameObject*> gems;
    // The gems have to be there before GameStart, which counts them into targetDiamond and gives
    // each its arrow in the runner's role.
    for (float x : {2.0f, 2.5f}) gems.push_back(AddPickup(ItemType::Diamond, {x, 0, -2}));
    PlayerPrefsController::SetHPPlayer(180);
    // A bar left partly empty shows that the start refills it at once instead of moving it up over
    // several frames.
    player->imgFillHp->fillAmount = 0.3f;

    player->PlayAnimMode();
    EXPECT_TRUE(player->checkAnimPlay(c.idlePose));
    // Two seconds cover the first greeting, which would otherwise come one second in.
    EXPECT_EQ(CountGreetings(2.0f), 0) << "the pose ends the greeting";

    manager->GameStart();
    EXPECT_FLOAT_EQ(player->speed, c.chaser ? 1.6f : 1.2f);
    // The default itself takes the role's speed, so whatever later returns a chaser to its default
    // speed gives 1.6 and not 1.2.
    EXPECT_FLOAT_EQ(player->speedDefault, c.chaser ? 1.6f : 1.2f);
    EXPECT_EQ(player->canvasHp->activeSelf(), !c.chaser);
    EXPECT_EQ(manager->objectIsRunner.get(), c.chaser ? enemy.transform() : player->transform());
    EXPECT_EQ(player->MaxHpPlayer, 180);
    EXPECT_EQ(player->HpPlayer, 180);
    EXPECT_FLOAT_EQ(player->imgFillHp->fillAmount, 1.0f) << "full at once";
    EXPECT_EQ(player->targetDiamond, 2);
    EXPECT_TRUE(player->_isLive && player->_isMove);

    // The list has one place per gem in both roles; for a chaser the places stay empty and a
    // single arrow points at the enemy.
    ASSERT_EQ(player->arrowDiamond.size(), 2u);
    if (c.chaser) {
        EXPECT_FALSE(player->arrowDiamond[0] || player->arrowDiamond[1]);
        ASSERT_TRUE(player->arrowEnemy);
        EXPECT_EQ(player->arrowEnemy->target.get(), enemy.transform());
        EXPECT_EQ(player->arrowEnemy->transform()->parent(), player->mainUICanvas->transform());
    } else {
        EXPECT_FALSE(player->arrowEnemy);
        for (size_t i = 0; i < gems.size(); ++i) {
            ASSERT_TRUE(player->arrowDiamond[i]);
            EXPECT_EQ(player->arrowDiamond[i]->target.get(), gems[i]->transform());
            EXPECT_EQ(player->arrowDiamond[i]->playerTransform.get(), player->transform());
            EXPECT_EQ(player->arrowDiamond[i]->transform()->parent(), player->mainUICanvas->transform());
        }
    }

    // The argument is the state to show, against what the name suggests: false hides the arrows
    // and true brings them back.
    player->disableArrow(false);
    const ArrowPointerController* shown = c.chaser ? player->arrowEnemy.get() : player->arrowDiamond[1].get();
    EXPECT_FALSE(shown->gameObject()->activeSelf());
    player->disableArrow(true);
    EXPECT_TRUE(shown->gameObject()->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Missions, PlayerRole,
                         ::testing::Values(RoleCase{"Runner", false, "Idle_Runmode"},
                                           RoleCase{"Chaser", true, "Idle_chasemode"}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.what); });

namespace {

struct PoseCase {
    const char* state;
    // A member pointer lets the same body check both poses.
    void (PlayerController::*pose)();
};

class PlayerEndPose : public PlayerFlow, public ::testing::WithParamInterface<PoseCase> {};

}  // namespace

TEST_P(PlayerEndPose, AnEndPoseStopsTheRunnerAndPlaysOnceWhenAskedTwice) {
    const PoseCase& c = GetParam();
    MakePlayer();
    StartLevel();
    Frames(2);
    // Yaw 90 and a stopped animator are values the pose has to change, to 180 and to speed 1, so
    // neither check can pass by chance.
    player->transform()->SetEulerAngles({0, 90, 0});
    player->anim->SetSpeed(0);
    manager->gameState = GameState::GameWin;
    (player->*c.pose)();
    EXPECT_EQ(player->statePlayer, StatePlayer::EndGame);
    EXPECT_FALSE(player->_isLive || player->_isMove || player->_isJoystick);
    EXPECT_FALSE(player->objHp->activeSelf());
    EXPECT_FLOAT_EQ(player->anim->speed(), 1.0f);
    EXPECT_TRUE(player->checkAnimPlay(c.state));

    Frames(12);
    EXPECT_NEAR(player->transform()->eulerAngles().y, 180, 0.01f) << "turned over 0.2 s";
    const float played = player->anim->GetCurrentAnimatorStateInfo(0).normalizedTime;
    // If the clip had not moved on from 0, the comparison after the second call could not reveal a
    // restart.
    ASSERT_GT(played, 0.0f);
    (player->*c.pose)();
    // No frame runs between the two readings, so a smaller value could only mean that the second
    // call started the clip again.
    EXPECT_GE(player->anim->GetCurrentAnimatorStateInfo(0).normalizedTime, played);
}

INSTANTIATE_TEST_SUITE_P(Poses, PlayerEndPose,
                         ::testing::Values(PoseCase{"Win", &PlayerController::playAnimWin},
                                           PoseCase{"Lose", &PlayerController::playAnimDie}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.state); });

namespace {

class PlayerContinue : public PlayerFlow, public ::testing::WithParamInterface<RoleCase> {};

}  // namespace

TEST_P(PlayerContinue, AContinueRevivesTheRunnerWithFullHitPointsButNotTheChaser) {
    const RoleCase& c = GetParam();
    if (c.chaser) level.Mission_Enemy = "Catch";
    MakePlayer();
    MakeEnemy({-3, 0, -3});
    StartLevel();
    Frames(2);
    // Below the full 150, so a refill can be told from points left alone: the runner goes back to
    // 150 and the chaser keeps its 40.
    player->HpPlayer = 40;
    manager->GameOver();
    // Stunned after the level is over, so that the continue has a stun to clear as well as the end
    // state.
    player->Stun(true, false);
    ASSERT_FALSE(player->objHp->activeSelf());

    manager->GameContinue();
    EXPECT_TRUE(log.Contains("Continue"));
    EXPECT_TRUE(player->_isLive && player->_isMove);
    EXPECT_FALSE(player->_isStun);
    EXPECT_EQ(player->HpPlayer, c.chaser ? 40 : 150);
    EXPECT_EQ(player->objHp->activeSelf(), !c.chaser);
    // For the runner the continue must also make the player the chasers' target again; for a
    // chaser the target must not become the player.
    EXPECT_EQ(manager->objectIsRunner.get() == player->transform(), !c.chaser);
}

INSTANTIATE_TEST_SUITE_P(Missions, PlayerContinue,
                         ::testing::Values(RoleCase{"Runner", false, ""}, RoleCase{"Chaser", true, ""}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.what); });
