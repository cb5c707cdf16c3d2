/*
 * Gathers the played runs once and hands the same collection to each section builder in turn.
 */
#include "BuildReport.h"

#include "Aggregations.h"

namespace lab {

Report BuildReport(const std::vector<PlayerRecord>& players, const GameTables& tables, std::string title,
                   std::vector<std::string> about) {
    const PlayedRuns played = CollectRuns(players, tables);
    Report report{std::move(title), std::move(about), {}, {}, {}};
    // LevelSection and EconomySection also append to the report's flags, so the order of these
    // calls sets the order of both sections and flags.
    report.sections.push_back(LevelSection(played, report.flags));
    report.sections.push_back(LossSection(played));
    report.sections.push_back(GroupSection(played));
    report.sections.push_back(HitsSection(played));
    report.sections.push_back(EconomySection(played, report.flags));
    report.sections.push_back(BotHealthSection(played));
    return report;
}

}  // namespace lab
