#pragma once
// One run of the game on a data directory, with the write-killing shim preloaded.
#include <filesystem>
#include <string>
#include <vector>

namespace crash_points {

struct GameRun {
    std::filesystem::path game;  // the vaulter binary
    std::filesystem::path shim;  // the preloaded KillBeforeWrite library
    std::vector<std::string> arguments;  // --data-dir is added
};

enum class RunEnd { Exited, Killed, Failed };

struct RunResult {
    RunEnd end = RunEnd::Failed;
    int exitCode = -1;
    long writes = 0;      // counted writes, on a normal exit
    std::string detail;   // how it failed
};

// Runs the game on `dataDir`; `killBeforeWrite` 0 lets it run to its end. Output goes to
// `dataDir`/../<name>.log.
RunResult Run(const GameRun& run, const std::filesystem::path& dataDir, long killBeforeWrite);

// Replaces `to` with a copy of `from` (which may be missing: `to` is then an empty directory).
void CopyDirectory(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace crash_points
