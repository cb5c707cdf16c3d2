// Balance lab: the game's bot plays many simulated players on a table payload (or two, side by
// side), and every number of the report is read from what the games wrote.
#include <fmt/format.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "BuildReport.h"
#include "CompareReports.h"
#include "FlaggedRuns.h"
#include "LabOptions.h"
#include "PlayerPool.h"
#include "ReportFiles.h"
#include "TableText.h"

namespace {

// Exit codes: 2 when a payload is refused before anything is simulated, 3 when the report cannot
// be written. 130 follows the shell convention of 128 plus the number of SIGINT, and a stop by
// SIGTERM ends with it too.
constexpr int kExitRefused = 2;
constexpr int kExitFailed = 3;
constexpr int kExitInterrupted = 130;

// Does no more than pass the request on, as little is allowed inside a signal handler; main learns
// of the stop from the missing report.
extern "C" void OnInterrupt(int) { lab::RequestStop(); }

std::vector<std::string> About(const lab::LabOptions& o, const lab::TablesPayload& payload, std::size_t players) {
    const lab::LifeShape& life = o.plan.life;
    return {fmt::format("Tables: {}", payload.name),
            fmt::format("Players: seeds {}-{} ({}), {} level runs each, ads {}", o.plan.firstSeed, o.plan.lastSeed,
                        players, o.plan.levels, o.plan.ads),
            fmt::format("Life: {} day{}, {} session{} a day", life.days, life.days == 1 ? "" : "s", life.playsPerDay,
                        life.playsPerDay == 1 ? "" : "s")};
}

// Takes one payload from plan to report, playing the games under `workDir`. No value means the
// simulation was stopped, and main then drops any report already finished.
std::optional<lab::Report> Simulate(const lab::LabOptions& o, const lab::TablesPayload& payload,
                                    const std::filesystem::path& workDir) {
    const std::vector<lab::PlayerPlan> plans = lab::PlanPlayers(o.plan);
    // Holds only the address of `payload`, which main's vector keeps in place during this call.
    const lab::SimulationSetup setup{o.game, o.plan.ads, &payload};
    // Progress is shown only on a terminal, so a redirected stderr does not fill up with it.
    const auto players = lab::SimulatePlayers(setup, plans, workDir, o.jobs, o.progress && isatty(STDERR_FILENO));
    if (!players) return std::nullopt;
    lab::Report report =
        lab::BuildReport(*players, payload.tables, "Balance lab: " + payload.name, About(o, payload, plans.size()));
    const std::vector<lab::FlaggedRun> flagged = lab::FindFlaggedRuns(lab::CollectRuns(*players, payload.tables));
    report.flaggedRuns = lab::FlaggedRunsTable(flagged, o.game);
    // Has to wait until the flagged runs are known, since their recordings are the ones to keep. A
    // failed deletion is only a warning: the report does not depend on it.
    if (!o.keepRecordings) {
        if (const std::string error = lab::DeleteUnflaggedRecordings(*players, flagged); !error.empty())
            fmt::print(stderr, "balance-lab: a recording could not be deleted: {}\n", error);
    }
    return report;
}

void Print(const lab::Report& report) {
    fmt::print("{}\n", report.title);
    for (const std::string& line : report.about) fmt::print("{}\n", line);
    fmt::print("\nFlags:\n");
    for (const std::string& flag : report.flags) fmt::print("  {}\n", flag);
    if (report.flags.empty()) fmt::print("  none\n");
    // Goes by the rows, so an empty table is not printed, whereas WriteReportFiles goes by the id.
    if (!report.flaggedRuns.rows.empty()) fmt::print("\n{}", lab::TableAsText(report.flaggedRuns));
    for (const lab::ReportSection& section : report.sections) {
        for (const lab::LabTable& table : section.tables) fmt::print("\n{}", lab::TableAsText(table));
    }
}

}  // namespace

int main(int argc, char** argv) {
    lab::LabOptions options;
    // A value is the exit code to leave with at once; without one the lab goes on with the parsed
    // options.
    if (auto exit = lab::ParseLabOptions(argc, argv, options)) return *exit;
    // Set before the first game starts, so that an interrupt leads to the orderly stop below.
    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);

    std::vector<std::optional<std::filesystem::path>> files;
    if (options.compare.empty()) {
        // May hold no path, which LoadPayload takes as the shipped tables.
        files.push_back(options.tables);
    } else {
        files.assign(options.compare.begin(), options.compare.end());
    }
    std::vector<lab::TablesPayload> payloads;
    // Loads every payload before simulating any, so a bad second file is refused at once and not
    // after the first side has been played.
    for (const auto& file : files) {
        lab::PayloadResult loaded = lab::LoadPayload(file);
        if (!loaded.payload) {
            fmt::print(stderr, "balance-lab: refused: {}\n", loaded.error);
            return kExitRefused;
        }
        payloads.push_back(std::move(*loaded.payload));
    }

    std::vector<lab::Report> reports;
    for (std::size_t i = 0; i < payloads.size(); ++i) {
        // Two payloads play under "A" and "B", so files with the same stem in different
        // directories do not share player directories.
        const std::string side = payloads.size() == 1 ? payloads[i].name : std::string(1, static_cast<char>('A' + i));
        auto report = Simulate(options, payloads[i], options.outDir / "players" / side);
        if (!report) {
            fmt::print(stderr, "balance-lab: interrupted; the games were stopped and no report was written\n");
            return kExitInterrupted;
        }
        reports.push_back(std::move(*report));
    }
    const lab::Report report = reports.size() == 2 ? lab::CompareReports(reports[0], reports[1]) : reports[0];
    // Printed before the files are written, so the findings reach stdout even if the disk fails.
    Print(report);
    if (const std::string error = lab::WriteReportFiles(report, options.outDir); !error.empty()) {
        fmt::print(stderr, "balance-lab: {}\n", error);
        return kExitFailed;
    }
    // Sent to stderr to keep stdout for the report alone.
    fmt::print(stderr, "balance-lab: report in {}\n", (options.outDir / "report.html").string());
    return 0;
}
