#pragma once
// The player's stored combat stats follow the three upgrade levels: each stat is read from the
// upgrade-table row whose index is its own upgrade level.
#include "data/DataUpGrade.h"

#include <vector>

// The row an upgrade level reads: levels past the last row (the wheel can grant one) read the
// last row, negative ones the first.
int UpgradeRowIndex(int level, int rowCount);

// Rewrites "hp_Player", "Damage_Player" and "Booster_Player" from the saved upgrade levels.
void StoreUpgradeStats(const std::vector<DataUpGrade>& upgradeData);
