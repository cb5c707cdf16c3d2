// crash-points: kills the game with SIGKILL before each write of the settings store's files,
// and checks after each kill that the store passes its integrity check and holds a state the
// uninterrupted run went through: never half of a change that spans keys, never a committed
// change undone.
//
//   crash-points --game build/vaulter --shim build/tools/crash-points/libkill-before-write.so
//                [--scenario first-run|level|all] [--work DIR] [--jobs N]
//
// Scenarios: "first-run" starts on an empty data directory and runs until the game scene has
// seeded the first run's progress; "level" starts from that progress and lets the bot play one
// level to its end. The game is deterministic headless, so run N is run N-1 stopped one write
// later, and the states the kills leave, in order, are the states the run committed.
#include "GameRun.h"
#include "StoreSnapshot.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <future>
#include <iostream>
#include <set>
#include <vector>

namespace fs = std::filesystem;
using namespace crash_points;

namespace {

// Keys that change together: a commit that changes the anchor changes every companion with it.
struct KeyGroup {
    const char* what;
    std::string anchor;
    std::vector<std::string> companions;
};

const std::vector<KeyGroup> kGroups = {
    {"first-run seed", "firtRunapp",
     {"Level", "customUnlock0", "costumecurrent", "hp_Player", "Diamond", "TimeSpin", "TimeStartSpin"}},
    {"win (reward and level)", "Level", {"Diamond"}},
    {"purchase (price and hit-point level)", "LevelHitPoint", {"Diamond"}},
    {"purchase (price and damage level)", "LevelDamage", {"Diamond"}},
    {"purchase (price and booster level)", "LevelBooster", {"Diamond"}},
    {"daily gift (day and gift)", "dayofyear", {"daydaily"}},
};

std::string ValueOf(const StoreState& state, const std::string& key) {
    const auto it = state.find(key);
    return it == state.end() ? "(absent)" : it->second;
}

// Why the step from one committed state to the next splits a group, or empty.
std::string SplitGroup(const StoreState& from, const StoreState& to) {
    for (const KeyGroup& group : kGroups) {
        if (ValueOf(from, group.anchor) == ValueOf(to, group.anchor)) continue;
        for (const std::string& key : group.companions) {
            if (ValueOf(from, key) == ValueOf(to, key)) {
                return std::string(group.what) + ": " + group.anchor + " changed without " + key;
            }
        }
    }
    return {};
}

struct Scenario {
    std::string name;
    std::vector<std::string> arguments;
    std::string startsFrom;  // the scenario whose final data directory this one starts on; empty: none
};

// The local clock starts on a whole second, so the time stamps a run saves (the wheel's spin timer)
// are the same in every run of a scenario rather than landing either side of a wall-clock tick.
const std::vector<Scenario> kScenarios = {
    {"first-run", {"--headless", "--seed", "1", "--frames", "300", "--clock", "2026-03-01T09:00:00"}, ""},
    {"level", {"--headless", "--seed", "1", "--autoplay", "--levels", "1", "--clock", "2026-03-01T09:00:00"},
     "first-run"},
};

struct Outcome {
    long writes = 0;
    bool ok = true;
};

Outcome Check(GameRun game, const Scenario& scenario, const fs::path& work, int jobs) {
    const auto started = std::chrono::steady_clock::now();
    game.arguments = scenario.arguments;
    const fs::path before = scenario.startsFrom.empty() ? work / "none" : work / (scenario.startsFrom + "-final");
    const fs::path final = work / (scenario.name + "-final");
    CopyDirectory(before, final);
    const RunResult reference = Run(game, final, 0);
    if (reference.end != RunEnd::Exited || reference.exitCode != 0) {
        std::cout << scenario.name << ": the uninterrupted run failed: " << reference.detail << "\n";
        return {0, false};
    }
    const long writes = reference.writes;

    // states[0] before the run, states[n] what a kill before write n leaves, then the end state.
    std::vector<StoreSnapshot> states(static_cast<std::size_t>(writes) + 2);
    states[0] = ReadStore(before);
    states.back() = ReadStore(final);
    std::vector<std::string> failures;
    for (long first = 1; first <= writes; first += jobs) {
        std::vector<std::future<std::string>> batch;
        for (long n = first; n < first + jobs && n <= writes; ++n) {
            batch.push_back(std::async(std::launch::async, [&, n]() -> std::string {
                const fs::path dir = work / (scenario.name + "-kill-" + std::to_string(n));
                CopyDirectory(before, dir);
                const RunResult killed = Run(game, dir, n);
                if (killed.end != RunEnd::Killed) {
                    return "write " + std::to_string(n) + ": the run was not killed there (" +
                           (killed.end == RunEnd::Exited ? "it ended after " + std::to_string(killed.writes) + " writes"
                                                         : killed.detail) +
                           ")";
                }
                states[static_cast<std::size_t>(n)] = ReadStore(dir);
                fs::remove_all(dir);
                fs::remove(dir.string() + ".log");
                return {};
            }));
        }
        for (auto& result : batch) {
            if (std::string failure = result.get(); !failure.empty()) failures.push_back(failure);
        }
    }

    // Walk the states in order: each intact, each step whole, no step back to an earlier state.
    std::vector<const StoreState*> committed{&states[0].state};
    for (std::size_t n = 1; n < states.size(); ++n) {
        const StoreSnapshot& now = states[n];
        const std::string at = n + 1 == states.size() ? "the end" : "write " + std::to_string(n);
        if (!now.intact) {
            failures.push_back(at + ": " + now.problem);
            continue;
        }
        const StoreState& last = *committed.back();
        if (now.state == last) continue;
        if (std::find_if(committed.begin(), committed.end(), [&](const StoreState* s) { return *s == now.state; }) !=
            committed.end()) {
            failures.push_back(at + ": back at an earlier state; a committed change was lost:\n" +
                               Difference(last, now.state));
        }
        if (std::string split = SplitGroup(last, now.state); !split.empty()) {
            failures.push_back(at + ": half a change (" + split + "):\n" + Difference(last, now.state));
        }
        committed.push_back(&now.state);
    }

    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    for (const std::string& failure : failures) std::cout << scenario.name << ": " << failure << "\n";
    std::cout << scenario.name << ": " << writes << " writes, " << writes << " kill points, "
              << committed.size() << " distinct states (before included), "
              << (failures.empty() ? "all intact and whole" : std::to_string(failures.size()) + " failures") << " ("
              << static_cast<int>(seconds) << " s)\n";
    return {writes, failures.empty()};
}

}  // namespace

int main(int argc, char** argv) {
    GameRun game;
    std::string only = "all";
    fs::path work;
    int jobs = 2;
    CLI::App app{"Kills the game before every write of its settings store and checks the store after each"};
    app.add_option("--game", game.game, "the vaulter binary")->required();
    app.add_option("--shim", game.shim, "the kill-before-write library")->required();
    app.add_option("--scenario", only, "first-run, level or all");
    app.add_option("--work", work, "scratch directory (default: a fresh one under the temp directory)");
    app.add_option("--jobs", jobs, "runs at a time")->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);

    game.game = fs::absolute(game.game);
    game.shim = fs::absolute(game.shim);
    const bool ownWork = work.empty();
    if (ownWork) {
        std::string pattern = (fs::temp_directory_path() / "vaulter-crash-points-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::cerr << "crash-points: cannot make a scratch directory\n";
            return 2;
        }
        work = pattern;
    }
    fs::create_directories(work);

    bool ok = true;
    bool ran = false;
    for (const Scenario& scenario : kScenarios) {
        // A later scenario starts from an earlier one's end, so that one runs too.
        const bool wanted = only == "all" || only == scenario.name ||
                            std::any_of(kScenarios.begin(), kScenarios.end(),
                                        [&](const Scenario& s) { return s.name == only && s.startsFrom == scenario.name; });
        if (!wanted) continue;
        ran = true;
        ok = Check(game, scenario, work, jobs).ok && ok;
    }
    if (!ran) {
        std::cerr << "crash-points: no scenario named " << only << "\n";
        return 2;
    }
    if (ownWork && ok) fs::remove_all(work);
    return ok ? 0 : 1;
}
