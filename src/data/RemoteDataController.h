#pragma once
// Holds the game-design tables for the app run. Every system reads them through Instance().
// The lists start as the scene stored them and are replaced only as a whole, valid set.
#include "core/BehaviourSingleton.h"
#include "data/GameTables.h"

#include <vector>

class RemoteDataController : public BehaviourSingleton<RemoteDataController> {
public:
    std::vector<DataLevel> levelData;
    std::vector<DataUpGrade> upgradeData;
    std::vector<ShopData> shopData;
    std::vector<DataDailyReward> dailyRewardData;
    std::vector<DataFortuneWheel> fortuneWheelData;
    // Scene data: what the game scene's maps can place, which every loaded set must fit.
    GameTableLimits limits = DefaultTableLimits();

    // Parses and checks the five texts and replaces all five lists on success. On failure the
    // log names the table and the reason, and the lists in force stay as they are.
    bool LoadTables(const GameTableTexts& texts);
    // Replaces all five lists with a set already parsed and checked against `limits`.
    void StoreTables(GameTables tables);

    // Unlock level of a costume: the Level of the first shop row for it; 0 without a row, so
    // such a costume is available from the start.
    int getLevelUnlockCharacter(int id) const;
};
