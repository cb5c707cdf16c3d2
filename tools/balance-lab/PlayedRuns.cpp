#include "PlayedRuns.h"

#include <fmt/format.h>

#include <algorithm>

namespace lab {

namespace {

// The game plays record `saved level` while there is one, then records drawn at random from
// the replay range, which the line names by their Level label.
const DataLevel* RecordOf(const RunLine& line, const std::vector<DataLevel>& levels) {
    if (line.savedLevel >= 0 && line.savedLevel < static_cast<int>(levels.size())) {
        return &levels[static_cast<std::size_t>(line.savedLevel)];
    }
    for (std::size_t i = kFirstReplayLevel; i < levels.size(); ++i) {
        if (levels[i].Level == line.levelLabel) return &levels[i];
    }
    return nullptr;
}

}  // namespace

int PlayedRun::GemsShort() const {
    if (line().won || !level || IsCatchMission(*level)) return 0;
    return std::max(0, level->Gem_Collect - line().gems);
}

PlayedRuns CollectRuns(const std::vector<PlayerRecord>& players, const GameTables& tables) {
    PlayedRuns played{&tables, &players, {}, 0, 0, std::max(0, static_cast<int>(tables.upgradeData.size()) - 1)};
    for (std::size_t p = 0; p < players.size(); ++p) {
        for (const RunRecord& record : players[p].runs) {
            const int number = record.line.savedLevel + 1;
            played.runs.push_back(
                {&record, RecordOf(record.line, tables.levelData), p, number, (number - 1) / kBandLevels});
            played.levelCount = std::max(played.levelCount, number);
        }
    }
    played.bandCount = played.levelCount == 0 ? 0 : (played.levelCount - 1) / kBandLevels + 1;
    return played;
}

std::string BandName(int band) { return fmt::format("{}-{}", band * kBandLevels + 1, (band + 1) * kBandLevels); }

}  // namespace lab
