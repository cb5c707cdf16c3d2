#pragma once
// Runs the game as a child process from an argv (no shell), its stdout and stderr into files.
// Every child running is known, so an interrupted lab can kill them all.
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace lab {

struct ChildExit {
    bool started = false;
    bool signalled = false;
    bool stalled = false;  // killed: its stdout did not grow for the stall time
    int code = 0;          // exit code, or the signal's number when signalled
};

// A child that writes nothing to stdout for `stallTime` is killed (zero: never).
ChildExit RunChild(const std::vector<std::string>& argv, const std::filesystem::path& stdoutFile,
                   const std::filesystem::path& stderrFile,
                   std::chrono::steady_clock::duration stallTime = std::chrono::steady_clock::duration::zero());

// Kills every child started by RunChild that has not been reaped yet, and lets no new one start
// (from any thread).
void KillRunningChildren();

}  // namespace lab
