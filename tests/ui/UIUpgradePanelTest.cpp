// The saved upgrade levels become the player's stats shortly after the game scene's UI shows.
#include "data/PlayerPrefsController.h"
#include "data/RemoteDataController.h"
#include "flow/FlowScene.h"

#include <gtest/gtest.h>

namespace {

struct Stats {
    int hp, damage, booster;
};

class UIUpgradePanel : public FlowScene {
protected:
    void SaveLevels(int hitpoint, int damage, int booster) {
        SaveLaunchedProgress(0, 0);
        PlayerPrefsController::SetLevelHitpoint(hitpoint);
        PlayerPrefsController::SetLevelDamage(damage);
        PlayerPrefsController::SetLevelBooster(booster);
    }

    Stats Refreshed() {
        Create();
        RemoteDataController::Instance()->upgradeData = {
            {1, 100, 150, 20, 0}, {2, 150, 175, 25, 100}, {3, 220, 200, 30, 200}};
        RunFor(0.2f);
        return {PlayerPrefsController::HPPlayer(), PlayerPrefsController::DamagePlayer(),
                PlayerPrefsController::BoosterPlayer()};
    }
};

}  // namespace

TEST_F(UIUpgradePanel, EachSavedLevelPicksItsOwnColumnOfItsRow) {
    SaveLevels(2, 1, 0);
    const Stats stats = Refreshed();
    EXPECT_EQ(stats.hp, 200);
    EXPECT_EQ(stats.damage, 25);
    EXPECT_EQ(stats.booster, 0);
}

TEST_F(UIUpgradePanel, ALevelPastTheTablesEndReadsTheLastRow) {
    SaveLevels(7, 0, 3);
    const Stats stats = Refreshed();
    EXPECT_EQ(stats.hp, 200);
    EXPECT_EQ(stats.damage, 20);
    EXPECT_EQ(stats.booster, 200);
}
