/*
 * Runs the planned players on a set of worker threads while the calling thread draws progress and
 * watches for a stop request. Workers draw plan indices from a shared atomic counter until the
 * plans run out or a stop is asked for. The caller polls, kills the running games once on a stop,
 * and joins the workers before it touches the results.
 */
#include "PlayerPool.h"

#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

#include "ChildProcess.h"

namespace lab {

namespace {

// Lock-free, so a signal handler may set it.
std::atomic<bool> stopRequested{false};

void DrawProgress(int done, int total, std::chrono::steady_clock::duration elapsed) {
    constexpr int kWidth = 30;
    // Whole-number division: 45 of 100 runs fill 13 of the 30 places. With nothing to run the bar
    // is shown full.
    const int filled = total > 0 ? done * kWidth / total : kWidth;
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(elapsed).count();
    fmt::print(stderr, "\r[{:<{}}] {}/{} level runs, {} s", std::string(static_cast<std::size_t>(filled), '#'), kWidth,
               done, total, seconds);
    std::fflush(stderr);
}

}  // namespace

// Only sets the flag. The killing is left to the polling loop, outside the signal handler.
void RequestStop() { stopRequested = true; }

std::optional<std::vector<PlayerRecord>> SimulatePlayers(const SimulationSetup& setup,
                                                         const std::vector<PlayerPlan>& plans,
                                                         const std::filesystem::path& workDir, int jobs,
                                                         bool showProgress) {
    std::vector<PlayerRecord> players(plans.size());
    std::atomic<std::size_t> next{0};
    std::atomic<int> levelRunsDone{0};
    std::atomic<std::size_t> playersDone{0};
    int total = 0;
    for (const PlayerPlan& plan : plans) {
        for (const Session& session : plan.sessions) total += session.levels;
    }
    const auto work = [&] {
        // next++ hands each index to one worker only, and players already has its full size, so
        // each worker writes its own slot without a lock.
        for (std::size_t i = next++; i < plans.size() && !stopRequested; i = next++) {
            players[i] =
                SimulatePlayer(setup, plans[i], workDir / fmt::format("seed-{}", plans[i].seed), levelRunsDone);
            ++playersDone;
        }
    };
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::jthread> workers;
    for (int j = 0; j < jobs; ++j) workers.emplace_back(work);

    bool stopped = false;
    while (playersDone < plans.size()) {
        if (stopRequested && !stopped) {
            KillRunningChildren();
            stopped = true;
        }
        if (showProgress) DrawProgress(levelRunsDone, total, std::chrono::steady_clock::now() - start);
        // Workers that stop early leave playersDone short of the plan count, so the loop condition
        // alone would not end the wait.
        if (stopped) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    workers.clear();  // joins
    if (showProgress) {
        DrawProgress(levelRunsDone, total, std::chrono::steady_clock::now() - start);
        fmt::print(stderr, "\n");
    }
    // Some slots may be unfilled after a stop, so no partial result is returned.
    if (stopRequested) return std::nullopt;
    return players;
}

}  // namespace lab
