#pragma once
// What one simulated player's game sessions wrote, read back: its summary lines, each with the
// analytics slice of the same run, and its saved store at the end.
#include <filesystem>
#include <string>
#include <vector>

#include "AnalyticsLog.h"
#include "SummaryLine.h"

namespace lab {

struct RunRecord {
    RunLine line;
    RunAnalytics analytics;
    int session = 0;
    int runInSession = 0;  // 1-based: the run's place in its session's recording
    bool analyticsAgree = false;  // the slice ends as the line says (result, gems, seconds left)
};

// One game session: where it was recorded, and whether its last run never ended.
struct SessionRecord {
    std::filesystem::path recording;
    int runsEnded = 0;
    std::string unended;  // why the run after the ended ones never ended (stalled, failed); empty when none
};

struct PlayerRecord {
    int seed = 0;
    std::vector<RunRecord> runs;
    std::vector<SessionRecord> sessions;  // in the order played
    int sessionsFailed = 0;    // a game that did not exit with 0
    int sessionsCutShort = 0;  // fewer summary lines than the level runs asked for
    int sessionsStalled = 0;   // killed after printing nothing for a long time: a screen never left
    std::string firstFailure;  // what went wrong first, for the log
    int storedDiamonds = 0;    // the saved "Diamond" after the last session
    int storedCoins = 0;       // the saved "coin" (the key chest's own balance)
};

// Reads "Diamond" and "coin" from the game's saved store in `dataDir`; a store that cannot be read
// leaves both 0 and says why.
std::string ReadStoredBalances(const std::filesystem::path& dataDir, PlayerRecord& player);

// Pairs a session's summary lines with its analytics slices, in order, and appends them.
void AddSession(int session, std::vector<RunLine> lines, const std::vector<RunAnalytics>& slices, PlayerRecord& player);

}  // namespace lab
