#pragma once
// Every level run of every simulated player, beside the level record it was played on, in the
// order each player played them: the input of all aggregations.
#include <vector>

#include "PlayerRecord.h"
#include "data/GameTables.h"

namespace lab {

inline constexpr int kBandLevels = 8;  // levels per band of the economy and difficulty tables

struct PlayedRun {
    const RunRecord* record = nullptr;
    const DataLevel* level = nullptr;  // null when the line names no record of the tables
    std::size_t player = 0;            // index into the players
    int levelNumber = 0;               // 1-based progress the run was played at
    int band = 0;                      // (levelNumber - 1) / kBandLevels

    const RunLine& line() const { return record->line; }
    // Gems the gem mission still needed when the run was lost; 0 otherwise.
    int GemsShort() const;
};

struct PlayedRuns {
    const GameTables* tables = nullptr;
    const std::vector<PlayerRecord>* players = nullptr;
    std::vector<PlayedRun> runs;
    int levelCount = 0;  // highest level number played
    int bandCount = 0;
    int lastUpgradeLevel = 0;  // the upgrade table's last row
};

PlayedRuns CollectRuns(const std::vector<PlayerRecord>& players, const GameTables& tables);

std::string BandName(int band);

}  // namespace lab
