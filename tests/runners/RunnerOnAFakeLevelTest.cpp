// The runners' reports to the level they run in, on a level that only records them: what a
// runner asks of the level goes through LevelHost alone.
#include "runners/Enemy.h"
#include "runners/FakeLevelHost.h"
#include "runners/PlayerController.h"
#include "runners/RunnerTestScene.h"

#include <string>
#include <vector>

using engine::GameObject;

namespace {

class RunnerOnAFakeLevel : public RunnerTestScene {
protected:
    // The player and one enemy, awake, then moved onto the fake level, live and in their roles.
    void Build(bool hunted) {
        MakePlayer();
        MakeEnemy({-3, 0, -3});
        Create();
        host = GameObject::Create("FakeLevel")->AddComponent<FakeLevelHost>();
        host->level.HP_Enemy = 10;
        host->player = player->gameObject();
        host->enemy = enemies[0]->gameObject();
        for (Runner* runner : std::vector<Runner*>{player, enemies[0]}) {
            runner->gameManager = host;
            runner->_isLive = true;
        }
        player->_isChase = hunted;
        enemies[0]->_isChase = !hunted;
        enemies[0]->loadIsChase();
        player->loadIsChase();
    }
    FakeLevelHost* host = nullptr;
};

}  // namespace

TEST_F(RunnerOnAFakeLevel, TheRunnersTellTheLevelOfGemsBlowsAndTheHuntedRunner) {
    Build(false);
    EXPECT_EQ(host->chased.get(), player->transform()) << "the fleeing player is the one chased";

    // Each gem but the last brings an enemy; the last wins. Both fly to the HUD.
    player->targetDiamond = 2;
    for (int gem = 1; gem <= 2; ++gem) {
        AddPickup(ItemType::Diamond, player->transform()->position());
        Frames(1);
        EXPECT_EQ(host->gemsRemoved, gem);
        EXPECT_EQ(host->gemFlights, gem);
    }
    EXPECT_EQ(host->enemiesAdded, 1);
    EXPECT_EQ(host->wins, 1);
    EXPECT_EQ(host->pooled, (std::vector<std::string>{"eff_trigger", "eff_trigger"}));

    player->HpPlayer = 5;
    player->Attacked(5);
    EXPECT_EQ(host->losses, 1);
}

TEST_F(RunnerOnAFakeLevel, TheHuntedEnemyIsChasedAndItsFallWins) {
    Build(true);
    EXPECT_EQ(host->chased.get(), enemies[0]->transform());
    enemies[0]->loadUiHP();
    EXPECT_EQ(enemies[0]->HpPlayer, 10) << "its hit points come from the level's record";
    enemies[0]->Attacked(10);
    EXPECT_EQ(host->wins, 1);
}
