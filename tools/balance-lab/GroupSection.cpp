/*
 * Groups the runs by a text key and reports how often and how comfortably each group was won.
 * GroupTable does the work for any key function, and GroupSection calls it once with map and
 * quarter turn and once with the mission. Each call returns a table and fills the chart passed to
 * it, with rows and bars in the order set by NaturalLess.
 */
#include <fmt/format.h>

#include <cctype>
#include <functional>
#include <map>
#include <string_view>

#include "Aggregations.h"
#include "Stats.h"

namespace lab {

namespace {

// Attempts and wins count all of a group's runs, while the lists hold only the wins that fit them,
// so their medians may rest on fewer runs than `wins`.
struct GroupTally {
    int attempts = 0;
    int wins = 0;
    std::vector<double> timerLeft;  // share of the timer left on wins without a continue, %
    std::vector<double> playSeconds;
    std::vector<double> winPays;  // the level's reward and the seconds left
};

// Orders "map 1 turned 90" before "map 1 turned 180": runs of digits compare as numbers (by
// length without leading zeros, then digit by digit, so no run is too long for it).
struct NaturalLess {
    // Moves `at` past the whole run of digits but returns it without leading zeros: "007" gives
    // "7", and "000" keeps one "0".
    static std::string_view DigitsAt(std::string_view text, std::size_t& at) {
        const std::size_t start = at;
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
        std::string_view digits = text.substr(start, at - start);
        while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
        return digits;
    }
    bool operator()(std::string_view a, std::string_view b) const {
        std::size_t i = 0, j = 0;
        while (i < a.size() && j < b.size()) {
            // Digits are compared as a number only when both sides have them here. For "map 2" and
            // "map 10" the runs are "2" and "10", and the shorter one is smaller; plain text order
            // would put "map 10" first.
            if (std::isdigit(static_cast<unsigned char>(a[i])) && std::isdigit(static_cast<unsigned char>(b[j]))) {
                const std::string_view x = DigitsAt(a, i), y = DigitsAt(b, j);
                if (x.size() != y.size()) return x.size() < y.size();
                if (x != y) return x < y;
            } else {
                if (a[i] != b[j]) return a[i] < b[j];
                ++i;
                ++j;
            }
        }
        // One text ran out with all before it equal, so the one with less left goes first: "map 1"
        // before "map 1 turned 90".
        if (a.size() - i != b.size() - j) return a.size() - i < b.size() - j;
        return a < b;  // equal as numbers ("1" and "01"): still two keys
    }
};

// Attempts, wins, win % and how much of the timer the wins left, per key of `keyOf`.
LabTable GroupTable(const PlayedRuns& played, std::string id, std::string title, std::string keyName,
                    const std::function<std::string(const PlayedRun&)>& keyOf, Chart& chart) {
    std::map<std::string, GroupTally, NaturalLess> groups;
    for (const PlayedRun& run : played.runs) {
        GroupTally& g = groups[keyOf(run)];
        ++g.attempts;
        g.wins += run.line().won;
        // The timer figures need a known level with a positive time, and a win without a continue.
        // With 60 on the timer and 15 left, the run adds 25 % and 45 seconds of play.
        if (run.level && run.line().won && run.line().continues == 0 && run.level->Time_LV > 0) {
            g.timerLeft.push_back(Percent(run.line().secondsLeft, run.level->Time_LV));
            g.playSeconds.push_back(run.level->Time_LV - run.line().secondsLeft);
        }
        // Wins with a continue count here, unlike in the timer figures.
        if (run.level && run.line().won) g.winPays.push_back(run.level->Reward + run.line().secondsLeft);
    }
    LabTable table{
        std::move(id),
        std::move(title),
        {std::move(keyName), "attempts", "wins", "win %", "median play s", "median timer left %", "median win pays"},
        {}};
    // The caller gives the chart its title and unit; the loop adds one label and one value per
    // group, which keeps the two lists the same length.
    chart.series = {{"win %", {}}};
    for (const auto& [key, g] : groups) {
        const double win = Percent(g.wins, g.attempts);
        table.rows.push_back({key, Cell(g.attempts), Cell(g.wins), Cell(win), Cell(Median(g.playSeconds)),
                              Cell(Median(g.timerLeft)), Cell(Median(g.winPays))});
        chart.labels.push_back(key);
        chart.series[0].values.push_back(win);
    }
    return table;
}

// Without a level row the turn is unknown, so such runs form a group of their own, such as "map
// 3", beside the "map 3 turned 90" ones.
std::string MapAndTurn(const PlayedRun& run) {
    if (!run.level) return fmt::format("map {}", run.line().map);
    return fmt::format("map {} turned {}", run.level->Map, run.level->RoteMap);
}

// With a level row the mission is decided from the row; otherwise the text of the run's line
// becomes the key as it stands.
std::string Mission(const PlayedRun& run) {
    if (!run.level) return run.line().mission;
    return IsCatchMission(*run.level) ? "Catch" : "gems";
}

}  // namespace

ReportSection GroupSection(const PlayedRuns& played) {
    ReportSection section{"Maps and missions", {}, {}};
    Chart maps{"Win % per map and quarter turn", "%", {}, {}};
    Chart missions{"Win % per mission", "%", {}, {}};
    section.tables.push_back(GroupTable(played, "maps", "Per map and quarter turn", "map", MapAndTurn, maps));
    section.tables.push_back(GroupTable(played, "missions", "Per mission", "mission", Mission, missions));
    // The charts are copied here, so this must come after both GroupTable calls have filled them.
    section.charts = {maps, missions};
    return section;
}

}  // namespace lab
