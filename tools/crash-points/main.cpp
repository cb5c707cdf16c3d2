// crash-points: kills the game with SIGKILL before each write of the settings store's files,
// and checks after each kill that the store passes its integrity check and holds a state the
// uninterrupted run went through: never a half-saved state (HalfSaved.h says what that is),
// never a committed change undone.
//
//   crash-points --game build/vaulter --shim build/tools/libkill-before-write.so
//                [--scenario NAME|all|life] [--work DIR] [--jobs N]
//
// Scenarios ("all" runs these): "first-run" starts on an empty data directory and runs until the
// game scene has seeded the first run's progress; "level" starts from that progress and lets the
// bot play one level to its end (with the first free wheel spin); "tutorial" plays level 2 after
// the tutorial's hit-point and booster steps; "chest" plays level 3 after the daily gift and the
// damage step, and its win's third key opens the key chest, whose boxes the bot opens before it
// plays level 4; "wheel" comes back ten minutes later for the second free spin (always an
// upgrade) and plays level 5.
// "life" is the long sweep: five autoplays chained on one data directory, a day apart, 19 level
// runs in all from a fresh install (daily gifts, wheel spins, the tutorial, gem upgrades and the
// key chests as the bot meets them); about 20 s with 3 jobs.
// The game is deterministic headless, so run N is run N-1 stopped one write later, and the
// states the kills leave, in order, are the states the run committed.
#include "GameRun.h"
#include "HalfSaved.h"
#include "StoreSnapshot.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <future>
#include <iostream>
#include <map>
#include <set>
#include <vector>

namespace fs = std::filesystem;
using namespace crash_points;

namespace {

struct Scenario {
    std::string name;
    std::vector<std::string> arguments;
    std::string startsFrom;  // the scenario whose final data directory this one starts on; empty: none
};

std::vector<std::string> Autoplay(const std::string& seed, const std::string& levels, const std::string& clock) {
    return {"--headless", "--seed", seed, "--autoplay", "--levels", levels, "--clock", clock};
}

// The local clock starts on a whole second, so the time stamps a run saves (the wheel's spin timer)
// are the same in every run of a scenario rather than landing either side of a wall-clock tick.
// Each check comes back a minute later than the last, so the wheel's wait (300 s after the first
// spin) holds its spin back until the wheel's own scenario.
const std::vector<Scenario> kChecks = {
    {"first-run", {"--headless", "--seed", "1", "--frames", "300", "--clock", "2026-03-01T09:00:00"}, ""},
    {"level", Autoplay("1", "1", "2026-03-01T09:00:00"), "first-run"},
    {"tutorial", Autoplay("1", "1", "2026-03-01T09:01:00"), "level"},
    {"chest", Autoplay("1", "2", "2026-03-01T09:02:00"), "tutorial"},
    {"wheel", Autoplay("1", "1", "2026-03-01T09:10:00"), "chest"},
};

const std::vector<Scenario> kLife = {
    {"life-1", Autoplay("1", "4", "2026-03-01T09:00:00"), ""},
    {"life-2", Autoplay("2", "4", "2026-03-02T09:00:00"), "life-1"},
    {"life-3", Autoplay("3", "4", "2026-03-03T09:00:00"), "life-2"},
    {"life-4", Autoplay("4", "4", "2026-03-04T09:00:00"), "life-3"},
    {"life-5", Autoplay("5", "3", "2026-03-05T09:00:00"), "life-4"},
};

struct Outcome {
    long writes = 0;
    long halfSaved = 0;               // half-saved states found
    long halfSavedKills = 0;          // kill points that leave one of them
    std::map<std::string, long> byChange;  // half-saved states by the change they split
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
        Outcome failed;
        failed.ok = false;
        return failed;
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
    Outcome outcome;
    outcome.writes = writes;
    std::vector<const StoreState*> committed{&states[0].state};
    bool lastHalfSaved = false;
    for (std::size_t n = 1; n < states.size(); ++n) {
        const StoreSnapshot& now = states[n];
        const std::string at = n + 1 == states.size() ? "the end" : "write " + std::to_string(n);
        if (!now.intact) {
            failures.push_back(at + ": " + now.problem);
            continue;
        }
        const StoreState& last = *committed.back();
        const bool killPoint = n + 1 < states.size();
        if (now.state == last) {
            if (killPoint && lastHalfSaved) ++outcome.halfSavedKills;
            continue;
        }
        lastHalfSaved = false;
        if (std::find_if(committed.begin(), committed.end(), [&](const StoreState* s) { return *s == now.state; }) !=
            committed.end()) {
            failures.push_back(at + ": back at an earlier state; a committed change was lost:\n" +
                               Difference(last, now.state));
        }
        if (const std::vector<BrokenRule> broken = BrokenRules(last, now.state); !broken.empty()) {
            ++outcome.halfSaved;
            lastHalfSaved = true;
            if (killPoint) ++outcome.halfSavedKills;
            std::string why;
            for (const BrokenRule& rule : broken) why += (why.empty() ? "" : "; ") + rule.change + ": " + rule.missing;
            ++outcome.byChange[broken.front().change];
            failures.push_back(at + ": half-saved (" + why + "):\n" + Difference(last, now.state));
        }
        committed.push_back(&now.state);
    }

    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    for (const std::string& failure : failures) std::cout << scenario.name << ": " << failure << "\n";
    std::cout << scenario.name << ": " << writes << " writes, " << writes << " kill points, "
              << committed.size() << " distinct states (before included), " << outcome.halfSaved << " half-saved (left by "
              << outcome.halfSavedKills << " kill points), "
              << (failures.empty() ? "all intact and whole" : std::to_string(failures.size()) + " failures") << " ("
              << static_cast<int>(seconds) << " s)\n";
    outcome.ok = failures.empty();
    return outcome;
}

// The scenarios `only` names, with the ones they start from, in table order.
std::vector<const Scenario*> Wanted(const std::vector<Scenario>& table, const std::string& only) {
    std::set<std::string> names{only};
    for (auto it = table.rbegin(); it != table.rend(); ++it) {
        if (names.contains(it->name) && !it->startsFrom.empty()) names.insert(it->startsFrom);
    }
    std::vector<const Scenario*> wanted;
    for (const Scenario& scenario : table) {
        if (only == "all" || names.contains(scenario.name)) wanted.push_back(&scenario);
    }
    return wanted;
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
    app.add_option("--scenario", only, "first-run, level, tutorial, chest, wheel, all (these five) or life");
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

    const bool life = only == "life";
    const std::vector<const Scenario*> scenarios = life ? Wanted(kLife, "all") : Wanted(kChecks, only);
    if (scenarios.empty()) {
        std::cerr << "crash-points: no scenario named " << only << "\n";
        return 2;
    }
    bool ok = true;
    Outcome total;
    for (const Scenario* scenario : scenarios) {
        const Outcome outcome = Check(game, *scenario, work, jobs);
        ok = outcome.ok && ok;
        total.writes += outcome.writes;
        total.halfSaved += outcome.halfSaved;
        total.halfSavedKills += outcome.halfSavedKills;
        for (const auto& [change, count] : outcome.byChange) total.byChange[change] += count;
    }
    if (life) {
        std::cout << "life: " << scenarios.size() << " chained runs, " << total.writes << " kill points, "
                  << total.halfSaved << " half-saved states (left by " << total.halfSavedKills << " kill points)";
        const char* separator = " by change: ";
        for (const auto& [change, count] : total.byChange) {
            std::cout << separator << change << " " << count;
            separator = ", ";
        }
        std::cout << "\n";
    }
    if (ownWork && ok) fs::remove_all(work);
    return ok ? 0 : 1;
}
