/*
 * Reports win rates and play times for each level and flags the levels that stand out. TallyLevels
 * sorts the runs into one tally per level number, LevelSection turns the tallies into table rows
 * and chart points, and FlagLevels then compares each level with its neighbours and with its
 * timer. Tallies, win rates and chart points share one index, the level number less one, so a
 * level without attempts still keeps its place.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cmath>
#include <set>

#include "Aggregations.h"
#include "Stats.h"

namespace lab {

namespace {

// A level whose win rate is this many points off the mean of its neighbours' is flagged.
constexpr double kNeighbourGapPoints = 15;
// A timer "binds" when some run ran out of it, or the slow runs used at least this share of it.
constexpr double kBindingShareOfTimer = 0.5;

struct LevelTally {
    int attempts = 0;
    int wins = 0;
    int firstTries = 0;
    int firstTryWins = 0;
    int timeUps = 0;
    std::vector<double> playSeconds;  // wins without a continue: the timer less the seconds left
    std::vector<double> timers;
};

// Goes through the runs once. The first-try counts rely on each player's runs being stored in the
// order they were played, as CollectRuns leaves them.
std::vector<LevelTally> TallyLevels(const PlayedRuns& played) {
    std::vector<LevelTally> levels(static_cast<std::size_t>(played.levelCount));
    std::set<std::pair<std::size_t, int>> tried;  // (player, level) already attempted
    for (const PlayedRun& run : played.runs) {
        LevelTally& t = levels[static_cast<std::size_t>(run.levelNumber - 1)];
        ++t.attempts;
        t.wins += run.line().won;
        // insert reports true only for a pair not seen before, so a player's second attempt at
        // level 4 adds to attempts but not to firstTries.
        if (tried.insert({run.player, run.levelNumber}).second) {
            ++t.firstTries;
            t.firstTryWins += run.line().won;
        }
        // Both tests are needed: a time-up counts only if the run was lost in the end.
        t.timeUps += !run.line().won && run.line().reason == "time_up";
        if (run.level) t.timers.push_back(run.level->Time_LV);
        if (run.level && run.line().won && run.line().continues == 0) {
            // A timer of 60 s with 22 s left gives 38 s of play.
            t.playSeconds.push_back(run.level->Time_LV - run.line().secondsLeft);
        }
    }
    return levels;
}

// Appends to flags and leaves what is already there. A level can earn several flags, while levels
// whose timer never binds are gathered into a single closing line to keep the list short.
void FlagLevels(const std::vector<LevelTally>& levels, const std::vector<double>& winRates,
                std::vector<std::string>& flags) {
    std::vector<int> neverBinding;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const LevelTally& t = levels[i];
        const int number = static_cast<int>(i) + 1;
        if (t.attempts > 0 && t.wins == 0)
            flags.push_back(fmt::format("Level {} was never won ({} attempts)", number, t.attempts));
        // The first and last levels lack a neighbour on one side and are skipped, as is any level
        // where one of the three rates is NaN.
        if (i > 0 && i + 1 < levels.size() && !std::isnan(winRates[i - 1]) && !std::isnan(winRates[i + 1]) &&
            !std::isnan(winRates[i])) {
            // Neighbours at 80 and 60 average 70, so a rate of 50 is 20 points off and is flagged,
            // while 55 is exactly 15 off and is not.
            const double neighbours = (winRates[i - 1] + winRates[i + 1]) / 2;
            if (std::abs(winRates[i] - neighbours) > kNeighbourGapPoints) {
                flags.push_back(fmt::format("Level {}: win rate {:.1f} % against {:.1f} % around it", number,
                                            winRates[i], neighbours));
            }
        }
        const double timer = Median(t.timers);
        // With a 60 s timer, a 90th percentile of 25 s is under the 30 s limit and the level is
        // listed. If either side is NaN the comparison is false, so a level without usable times
        // is not listed.
        if (t.attempts > 0 && t.timeUps == 0 && Percentile(t.playSeconds, 90) < kBindingShareOfTimer * timer) {
            neverBinding.push_back(number);
        }
    }
    if (!neverBinding.empty()) {
        flags.push_back(
            fmt::format("Timer never binding (no time-up, 90th-percentile play under half the timer) on "
                        "{} of {} levels: {}",
                        neverBinding.size(), levels.size(), fmt::join(neverBinding, ", ")));
    }
}

}  // namespace

ReportSection LevelSection(const PlayedRuns& played, std::vector<std::string>& flags) {
    const std::vector<LevelTally> levels = TallyLevels(played);
    LabTable table{"levels",
                   "Per level",
                   {"level", "attempts", "wins", "win %", "first-try %", "timer s", "median play s", "p90 play s"},
                   {}};
    Chart rates{"Win % and first-try % per level", "%", {}, {{"win %", {}}, {"first-try %", {}}}};
    Chart timers{
        "Timer against play time of wins (s)", "s", {}, {{"timer", {}}, {"median play", {}}, {"p90 play", {}}}};
    std::vector<double> winRates;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const LevelTally& t = levels[i];
        const std::string label = std::to_string(i + 1);
        const double win = Percent(t.wins, t.attempts), first = Percent(t.firstTryWins, t.firstTries);
        const double timer = Median(t.timers), median = Median(t.playSeconds), p90 = Percentile(t.playSeconds, 90);
        // Pushed for every level, even one without attempts, because FlagLevels reads winRates by
        // the same index as levels.
        winRates.push_back(win);
        table.rows.push_back(
            {label, Cell(t.attempts), Cell(t.wins), Cell(win), Cell(first), Cell(timer), Cell(median), Cell(p90)});
        rates.labels.push_back(label);
        rates.series[0].values.push_back(win);
        rates.series[1].values.push_back(first);
        timers.labels.push_back(label);
        timers.series[0].values.push_back(timer);
        timers.series[1].values.push_back(median);
        timers.series[2].values.push_back(p90);
    }
    FlagLevels(levels, winRates, flags);
    return {"Levels", {rates, timers}, {table}};
}

}  // namespace lab
