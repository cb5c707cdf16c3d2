/*
 * Counts the signs that a simulation's play or its logging went wrong, so the other sections can
 * be read with that in mind. One pass over the runs tallies cut-offs, time-outs and analytics
 * mismatches, and a second over the players sums their session failures. Both tallies end in a
 * single table, with no charts.
 */
#include <fmt/format.h>

#include "Aggregations.h"
#include "Stats.h"

namespace lab {

ReportSection BotHealthSection(const PlayedRuns& played) {
    int cutOff = 0, oneGemShort = 0, timeUps = 0, disagreeing = 0;
    for (const PlayedRun& run : played.runs) {
        cutOff += run.line().reason == "cut_off";
        // One gem short is counted only inside a time-out, so its percentage below is a share of
        // the time-outs: 3 of 12 gives 25, however many runs there were.
        if (!run.line().won && run.line().reason == "time_up") {
            ++timeUps;
            oneGemShort += run.GemsShort() == 1;
        }
        disagreeing += !run.record->analyticsAgree;
    }
    int failed = 0, cutShort = 0, stalled = 0;
    std::string firstFailure;
    for (const PlayerRecord& player : *played.players) {
        failed += player.sessionsFailed;
        cutShort += player.sessionsCutShort;
        stalled += player.sessionsStalled;
        // Keeps the first non-empty text in player order; later failures show only in the count.
        if (firstFailure.empty()) firstFailure = player.firstFailure;
    }
    const auto runs = static_cast<double>(played.runs.size());
    LabTable table{"bot-health", "Bot health", {"measure", "count", "%"}, {}};
    table.rows = {
        {"level runs", Cell(static_cast<int>(played.runs.size())), "-"},
        {"runs cut off", Cell(cutOff), Cell(Percent(cutOff, runs))},
        {"sessions stopped on a screen never left (no run ended for a minute)", Cell(stalled), "-"},
        {"sessions with fewer runs than asked", Cell(cutShort), "-"},
        {"games that failed", Cell(failed), "-"},
        {"time-outs", Cell(timeUps), Cell(Percent(timeUps, runs))},
        {"time-outs one gem short", Cell(oneGemShort), Cell(Percent(oneGemShort, timeUps))},
        {"runs whose analytics disagree with the summary line", Cell(disagreeing), Cell(Percent(disagreeing, runs))},
    };
    if (!firstFailure.empty()) table.rows.push_back({"first failure: " + firstFailure, "1", "-"});
    return {"Bot health", {}, {table}};
}

}  // namespace lab
