#pragma once
// The runs a designer must look at, each named by the recording that holds it and its place in
// it: a time-out one gem short, a run of a level never won, a run cut off, a run that never
// ended (a screen never left, a game that failed).
#include <filesystem>
#include <string>
#include <vector>

#include "PlayedRuns.h"
#include "Report.h"

namespace lab {

struct FlaggedRun {
    std::string flag;  // what is wrong with it, several joined by ", "
    int seed = 0;
    int level = 0;  // 1-based progress; 0 for a run that never ended
    std::filesystem::path recording;
    int run = 0;  // 1-based place in the recording
};

std::vector<FlaggedRun> FindFlaggedRuns(const PlayedRuns& played);

// One row per flagged run, with the command that replays its recording with `game`.
LabTable FlaggedRunsTable(const std::vector<FlaggedRun>& flagged, const std::filesystem::path& game);

// Deletes the recording of every session that holds no flagged run; the first one that could not
// be deleted, with why, or empty.
std::string DeleteUnflaggedRecordings(const std::vector<PlayerRecord>& players, const std::vector<FlaggedRun>& flagged);

}  // namespace lab
