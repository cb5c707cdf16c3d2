/*
 * Counts the lost runs by a readable reason and shows each reason's share of the losses and of all
 * runs. LossReason turns the game's own reason word into a phrase, and that phrase is the key
 * under which LossSection counts.
 */
#include <fmt/format.h>

#include <map>

#include "Aggregations.h"
#include "Stats.h"

namespace lab {

namespace {

std::string LossReason(const PlayedRun& run) {
    const std::string& reason = run.line().reason;
    if (reason == "unbloody") return "hit points gone";
    if (reason == "cut_off") return "cut off";
    // A reason not known here passes through unchanged, so it still gets a row of its own.
    if (reason != "time_up") return reason;
    // Must come before the mission test, which dereferences the level.
    if (!run.level) return "time up";
    if (IsCatchMission(*run.level)) return "time up, hunt not finished";
    // The count is part of the text, so "1 gem short" and "2 gems short" are separate reasons.
    const int k = run.GemsShort();
    return fmt::format("time up, {} gem{} short", k, k == 1 ? "" : "s");
}

}  // namespace

ReportSection LossSection(const PlayedRuns& played) {
    std::map<std::string, int> byReason;
    int losses = 0;
    for (const PlayedRun& run : played.runs) {
        if (run.line().won) continue;
        ++byReason[LossReason(run)];
        ++losses;
    }
    LabTable table{"losses", "Losses by reason", {"reason", "losses", "% of losses", "% of runs"}, {}};
    Chart chart{"Losses by reason", "runs", {}, {{"losses", {}}}};
    for (const auto& [reason, count] : byReason) {
        table.rows.push_back({reason, Cell(count), Cell(Percent(count, losses)),
                              Cell(Percent(count, static_cast<double>(played.runs.size())))});
        chart.labels.push_back(reason);
        chart.series[0].values.push_back(count);
    }
    // The total goes into the table only, as a bar for it would dwarf the others. With no losses,
    // the share is whatever Percent gives for an empty base.
    table.rows.push_back({"all", Cell(losses), Cell(losses > 0 ? 100.0 : Percent(0, 0)),
                          Cell(Percent(losses, static_cast<double>(played.runs.size())))});
    return {"Losses", {chart}, {table}};
}

}  // namespace lab
