/*
 * Swaps in new design tables only after the whole set has parsed and passed its checks against
 * this object's limits, and looks up costume unlock levels in the shop list.
 */
#include "data/RemoteDataController.h"

#include "platform/log/Log.h"

#include <utility>

bool RemoteDataController::LoadTables(const GameTableTexts& texts) {
    GameTablesResult result = ParseGameTables(texts, limits);
    if (!result) {
        engine::Log::Info("RemoteDataController: tables rejected, keeping the current ones: {}", result.error);
        return false;
    }
    StoreTables(std::move(*result.tables));
    return true;
}

void RemoteDataController::StoreTables(GameTables tables) {
    // Each list is replaced outright, so references to its old rows must not be kept across a
    // load.
    levelData = std::move(tables.levelData);
    upgradeData = std::move(tables.upgradeData);
    shopData = std::move(tables.shopData);
    dailyRewardData = std::move(tables.dailyRewardData);
    fortuneWheelData = std::move(tables.fortuneWheelData);
}

int RemoteDataController::getLevelUnlockCharacter(int id) const {
    for (const ShopData& row : shopData) {
        if (row.SkinID == id) return row.Level;
    }
    return 0;
}
