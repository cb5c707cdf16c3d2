// Levels won by the autoplay bot, which presses play and steers through the joystick: the gem
// level 1 on the course map, with its chasers, and the "Catch" level 5 on the hunt map.
#include "bot/Autoplay.h"
#include "core/Utils.h"
#include "data/PlayerPrefsController.h"
#include "map/Item.h"
#include "runners/Enemy.h"
#include "runners/PlayerController.h"
#include "runners/RunnerAnimatorNames.h"
#include "scenes/LevelFlowScene.h"
#include "scenes/LevelFlowTrace.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// Level time plus the wait for the press and the start sequence.
constexpr float kPlaySeconds = 80.0f;
// The damage of the upgrade table's first row, which the game scene stores for a new player.
constexpr int kFirstRowDamage = 20;
// The hunted enemy ignores blows for 0.2 s after each one.
constexpr float kHitGraceSeconds = 0.2f;

bool Ended(const GameManager& manager) {
    return manager.gameState == GameState::GameWin || manager.gameState == GameState::GameOver;
}

bool AnyGemShows(const GameManager& manager) {
    for (const auto& holder : *manager.listsItem) {
        if (holder->transform()->childCount() == 0) continue;
        const engine::GameObject* pickup = holder->transform()->GetChild(0)->gameObject();
        const Item* item = pickup->GetComponent<Item>();
        if (item && item->ItemType == ItemType::Diamond && pickup->activeInHierarchy()) return true;
    }
    return false;
}

class LevelFlowWin : public LevelFlowScene {};

}  // namespace

TEST_F(LevelFlowWin, BotWinsTheGemLevelWhileEachGemBringsAnotherChaser) {
    ASSERT_NO_FATAL_FAILURE(OpenLevel());
    StartAutoplay(0, {});
    // (gems still to collect, enemies on the map), each time either changes during play. A gem
    // taken adds a chaser, up to three.
    std::vector<std::pair<int, size_t>> progress;
    ASSERT_TRUE(RunUntil(kPlaySeconds, [&] {
        if (manager().gameState == GameState::GameReady) return false;
        const std::pair<int, size_t> now{player().targetDiamond, manager().enemys.size()};
        if (progress.empty() || progress.back() != now) progress.push_back(now);
        return Ended(manager());
    })) << "the level never ended";

    EXPECT_EQ(manager().gameState, GameState::GameWin) << "lost at " << player().HpPlayer << " hit points";
    EXPECT_EQ(progress, (std::vector<std::pair<int, size_t>>{{3, 1}, {2, 2}, {1, 3}, {0, 3}}));
    EXPECT_TRUE(manager().listsDiamond->empty());
    EXPECT_FALSE(AnyGemShows(manager()));
    EXPECT_EQ(Utils::DiamondGameplay, 3);
    EXPECT_GT(player().HpPlayer, 0);
    EXPECT_FALSE(manager().timeUp);
    EXPECT_EQ(EventCount("game_win"), 1);

    RunUntil(0.5f, [] { return false; });  // the end poses
    EXPECT_EQ(AnimState(player()), RunnerAnimator::State::Win);
    for (const auto& enemy : manager().enemys) {
        EXPECT_EQ(AnimState(*enemy->GetComponent<Enemy>()), RunnerAnimator::State::Lose) << enemy->name();
    }
}

TEST_F(LevelFlowWin, BotWinsTheCatchLevelByWearingTheHuntedEnemyDown) {
    SaveLevel(kLevel5Catch);
    ASSERT_NO_FATAL_FAILURE(OpenLevel());
    ASSERT_TRUE(manager().isMapChase);
    StartAutoplay(0, {});
    ASSERT_TRUE(RunUntil(kPlaySeconds, [&] { return manager().gameState == GameState::GameStart; }));
    Enemy& hunted = firstEnemy();
    ASSERT_EQ(manager().objectIsRunner.get(), hunted.transform()) << "the scene's enemy flees";
    EXPECT_EQ(hunted.HpPlayer, manager().DataLevel.HP_Enemy);  // 140 on level 5

    // The bot may have bought a damage level before play: each blow deals the stored damage.
    const int damage = PlayerPrefsController::DamagePlayer();
    EXPECT_GE(damage, kFirstRowDamage);
    HitPointLog hitPoints(hunted.HpPlayer);
    ASSERT_TRUE(RunUntil(kPlaySeconds, [&] {
        hitPoints.Record(hunted.HpPlayer);
        return Ended(manager());
    })) << "the level never ended";

    EXPECT_EQ(manager().gameState, GameState::GameWin);
    EXPECT_EQ(hunted.HpPlayer, 0);
    const std::vector<HitPointChange>& blows = hitPoints.changes();
    ASSERT_FALSE(blows.empty());
    for (size_t i = 0; i < blows.size(); ++i) {
        EXPECT_EQ(blows[i].from - blows[i].to, std::min(damage, blows[i].from)) << hitPoints.Describe();
        if (i > 0) {
            EXPECT_GE(blows[i].time - blows[i - 1].time, kHitGraceSeconds) << hitPoints.Describe();
        }
    }
    EXPECT_FALSE(manager().timeUp);
    EXPECT_EQ(EventCount("game_win"), 1);
    EXPECT_EQ(EventCount("game_lose"), 0);

    RunUntil(0.5f, [] { return false; });  // the end poses
    EXPECT_EQ(AnimState(player()), RunnerAnimator::State::Win);
    EXPECT_EQ(AnimState(hunted), RunnerAnimator::State::Lose);
}
