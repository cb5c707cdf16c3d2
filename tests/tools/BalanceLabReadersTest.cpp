// The balance lab's readers of the game's outputs, its plan of a life, its side-by-side view and its charts.
#include <gtest/gtest.h>

#include "AnalyticsLog.h"
#include "CompareReports.h"
#include "FlaggedRuns.h"
#include "RunPlan.h"
#include "SummaryLine.h"
#include "SvgChart.h"

namespace {

TEST(BalanceLabSummaryLine, ReadsEveryField) {
    // A win has no reason= field and may end in won=, a comma-separated list of rewards; the loss
    // below has a reason and no rewards, so both fields are optional.
    const auto win = lab::ParseRunLine(
        "run=3 level=3 saved_level=2 map=3 mission=Collect result=win gems=3 seconds_left=51 x5=yes continues=1 "
        "upgrades=2/1/4 won=daily:gems+100,wheel:upgrade");
    ASSERT_TRUE(win);
    EXPECT_EQ(win->run, 3);
    EXPECT_EQ(win->savedLevel, 2);
    EXPECT_TRUE(win->won);
    EXPECT_TRUE(win->x5);
    EXPECT_EQ(win->continues, 1);
    EXPECT_EQ(win->upgrades[2], 4);
    EXPECT_EQ(win->rewards, (std::vector<std::string>{"daily:gems+100", "wheel:upgrade"}));
    // The amount is what follows the given prefix, so daily:gems+100 gives 100; a reward with
    // another prefix gives 0 rather than an error.
    EXPECT_EQ(lab::RewardAmount(win->rewards[0], "daily:gems+"), 100);
    EXPECT_EQ(lab::RewardAmount(win->rewards[1], "daily:gems+"), 0);

    const auto loss = lab::ParseRunLine(
        "run=1 level=7 saved_level=40 map=1 mission=Catch result=lose reason=time_up gems=0 seconds_left=0 x5=no "
        "continues=0 upgrades=9/9/9");
    ASSERT_TRUE(loss);
    EXPECT_FALSE(loss->won);
    EXPECT_EQ(loss->reason, "time_up");
    EXPECT_TRUE(loss->rewards.empty());
}

TEST(BalanceLabSummaryLine, RefusesLinesThatAreNotWhole) {
    // In turn: an empty line, a stub with its fields swapped, a line that stops after gems, a run
    // that is no number, and two upgrade levels where three are needed.
    for (const char* line : {"", "level=1 run=1", "run=1 level=1 saved_level=0 map=1 mission=x result=win gems=3",
                             "run=x level=1 saved_level=0 map=1 mission=x result=win gems=3 seconds_left=1 x5=no "
                             "continues=0 upgrades=1/1/1",
                             "run=1 level=1 saved_level=0 map=1 mission=x result=win gems=3 seconds_left=1 x5=no "
                             "continues=0 upgrades=1/1"}) {
        SCOPED_TRACE(line);
        EXPECT_FALSE(lab::ParseRunLine(line));
    }
    // Log lines between the summary lines are skipped.
    EXPECT_EQ(lab::ParseRunLines("Manager GameStart ==>\nrun=1 level=1 saved_level=0 map=1 mission=C result=win gems=3 "
                                 "seconds_left=1 x5=no continues=0 upgrades=1/0/0\n")
                  .size(),
              1u);
}

TEST(BalanceLabAnalytics, SlicesRunsAndPricesPurchases) {
    // Two runs: a purchase and a wheel upgrade on a maxed upgrade before the first; a loss, a
    // continue and a win with the five-fold video; a cut line (a killed game) is skipped.
    const auto events = lab::ParseAnalytics(
        R"({"seq":1,"event":"spin_reward","params":{"count_spin":1,"reward":"upgrade_item","gem_spin":0}}
{"seq":2,"event":"upgrade_item","params":{"type_of_upgrade":"gem","type_item":"HITPOINT","level_item":2,"gem_upgrate":220}}
{"seq":3,"event":"game_start","params":{"level_health":2,"level_damage":20,"level_speed_booster":0}}
{"seq":4,"event":"videoads_click","params":{"":""}}
{"seq":5,"event":"game_lose","params":{"diamond_collect":1,"time_play":0,"lose":"time_up"}}
{"seq":6,"event":"game_continue","params":{"diamond_collect":1,"time_play":0}}
{"seq":7,"event":"game_win","params":{"diamond_collect":3,"time_play":12}}
{"seq":8,"event":"videoads_click","params":{"":""}}
{"seq":9,"event":"game_start","params":{"level_health":2,"level_damage":20,"level_speed_booster":0}}
{"seq":10,"event":"game_lose","params":{"diamond_collect":0,"time_play":30,"lose":"unbloody"}}
{"seq":11,"event":"upgrade_it)");
    // Purchases are priced from this list by the level reached, not from the event: level_item 2
    // costs the second price, 150, though its gem_upgrate says 220. What happens before the first
    // game_start counts towards the first run.
    const auto runs = lab::SliceByRun(events, {100, 150, 220});
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].gemsSpentOnUpgrades, 150);
    EXPECT_EQ(runs[0].wheelUpgradePrizes, 1);
    EXPECT_EQ(runs[0].wheelUpgradesRaised, 0);
    EXPECT_EQ(runs[0].continuesPaid, 1);
    // The click at seq 8 follows the win and so is the five-fold video; the one at seq 4 comes
    // before the loss that the continue undoes.
    EXPECT_TRUE(runs[0].fiveFoldPaid);
    // The last outcome stands: the continue reopens the run after its loss, so the gems and time
    // are the win's 3 and 12, not the loss's 1 and 0.
    EXPECT_TRUE(runs[0].won);
    EXPECT_EQ(runs[0].diamondCollect, 3);
    EXPECT_EQ(runs[0].timePlay, 12);
    EXPECT_FALSE(runs[1].won);
    EXPECT_FALSE(runs[1].fiveFoldPaid);
    EXPECT_EQ(runs[1].loseReason, "unbloody");
}

TEST(BalanceLabPlan, ALifeSpreadsTheLevelRunsOverItsDaysAndSessions) {
    lab::PlanOptions options;
    options.firstSeed = 4;
    options.lastSeed = 5;
    options.levels = 7;
    options.life = {2, 3};
    const auto players = lab::PlanPlayers(options);
    ASSERT_EQ(players.size(), 2u);
    const auto& sessions = players[0].sessions;
    ASSERT_EQ(sessions.size(), 6u);
    int levels = 0;
    for (const auto& s : sessions) levels += s.levels;
    EXPECT_EQ(levels, 7);
    // Seven level runs over six sessions leave one over, and the first session takes it.
    EXPECT_EQ(sessions[0].levels, 2);
    EXPECT_EQ(sessions[0].clock, "2027-03-01T08:00:00");
    EXPECT_EQ(sessions[2].clock, "2027-03-01T17:20:00");
    EXPECT_EQ(sessions[3].clock, "2027-03-02T08:00:00");
    EXPECT_NE(sessions[0].seed, sessions[1].seed);
    EXPECT_NE(sessions[0].seed, players[1].sessions[0].seed);
    // Fewer level runs than sessions: the empty sessions are not played.
    options.levels = 4;
    EXPECT_EQ(lab::PlanPlayers(options)[0].sessions.size(), 4u);
}

TEST(BalanceLabCompare, ShowsBothSidesAndTheirDifferenceByRowKey) {
    const lab::LabTable a{"t", "T", {"level", "win %", "map"}, {{"1", "90", "x"}, {"2", "80", "y"}}};
    const lab::LabTable b{"t", "T", {"level", "win %", "map"}, {{"2", "85.5", "z"}, {"3", "70", "y"}}};
    const lab::LabTable flaggedA{"flagged-runs", "F", {"flag", "run"}, {{"run cut off", "2"}}};
    const lab::LabTable flaggedB{"flagged-runs", "F", {"flag", "run"}, {{"level 3 never won", "1"}}};
    const lab::Report left{"A", {}, {"slow"}, {{"S", {}, {a}}}, flaggedA};
    const lab::Report right{"B", {}, {}, {{"S", {}, {b}}}, flaggedB};
    const lab::Report joined = lab::CompareReports(left, right);
    EXPECT_EQ(joined.flags, (std::vector<std::string>{"A: slow"}));
    // Flagged runs are each side's own recordings: listed one side after the other, not paired.
    EXPECT_EQ(joined.flaggedRuns.rows, (std::vector<std::vector<std::string>>{{"A: run cut off", "2"},
                                                                             {"B: level 3 never won", "1"}}));
    const lab::LabTable& t = joined.sections.at(0).tables.at(0);
    // The first column is the key and appears once; each other column becomes A's value, B's value
    // and the difference.
    EXPECT_EQ(t.columns,
              (std::vector<std::string>{"level", "win % A", "win % B", "win % B-A", "map A", "map B", "map B-A"}));
    ASSERT_EQ(t.rows.size(), 3u);
    // A key on one side only has a dash for the other, with gone for A's and new for B's. Where
    // both have it, numbers give a signed difference, 85.5 - 80 = +5.5, and differing text gives
    // changed.
    EXPECT_EQ(t.rows[0], (std::vector<std::string>{"1", "90", "-", "gone", "x", "-", "gone"}));
    EXPECT_EQ(t.rows[1], (std::vector<std::string>{"2", "80", "85.5", "+5.5", "y", "z", "changed"}));
    EXPECT_EQ(t.rows[2], (std::vector<std::string>{"3", "-", "70", "new", "-", "y", "new"}));
}

TEST(BalanceLabChart, AChartWithNothingToShowIsDrawnEmpty) {
    // All runs won: the losses chart has no bars and no labels.
    const std::string svg = lab::ChartAsSvg({"Losses by reason", "runs", {}, {{"losses", {}}}});
    EXPECT_TRUE(svg.ends_with("</svg>"));
}

// Takes a saved level counted from 0, whose label is one higher. Any result but win is a loss; the
// conversion to string makes the comparison one of text, not of pointers.
lab::RunRecord RunOf(int session, int runInSession, int savedLevel, const char* result, const char* reason, int gems) {
    lab::RunRecord record;
    record.line.savedLevel = savedLevel;
    record.line.levelLabel = savedLevel + 1;
    record.line.won = std::string(result) == "win";
    record.line.reason = reason;
    record.line.gems = gems;
    record.session = session;
    record.runInSession = runInSession;
    return record;
}

TEST(BalanceLabFlaggedRuns, NamesTheRecordingAndPlaceOfEachFlaggedRun) {
    GameTables tables;
    tables.levelData.resize(2);
    for (DataLevel& level : tables.levelData) {
        level.Mission_Enemy = "Collect";
        level.Gem_Collect = 3;
    }
    lab::PlayerRecord player;
    player.seed = 7;
    // Each session has its recording, a count that equals its runs below (4, 1 and 0) and, if it
    // broke down, the reason. The third has no run to carry a flag, so the session itself is
    // flagged, at run 1.
    player.sessions = {{"s1.vrec", 4, ""}, {"s2.vrec", 1, ""}, {"s3.vrec", 0, "no level run ended for a minute"}};
    // Level 1 is won in the first run, so its later losses don't make it a level never won. Level
    // 2 has a single run, a loss with 2 of the 3 gems.
    player.runs = {
        RunOf(0, 1, 0, "win", "", 3),
        RunOf(0, 2, 1, "lose", "time_up", 2),   // one gem short, on a level never won
        RunOf(0, 3, 0, "lose", "time_up", 1),   // two short: not flagged
        RunOf(0, 4, 0, "lose", "cut_off", 0),
        RunOf(1, 1, 0, "lose", "unbloody", 0),  // an ordinary loss: its session's recording goes
    };
    const std::vector<lab::PlayerRecord> players{player};
    const auto flagged = lab::FindFlaggedRuns(lab::CollectRuns(players, tables));

    const lab::LabTable table = lab::FlaggedRunsTable(flagged, "build/vaulter");
    using Row = std::vector<std::string>;
    // The second run earns two flags and gets one row with both joined. Columns are flag, seed,
    // level, recording, run in the session and replay command; the session that never ended has a
    // dash for its level.
    EXPECT_EQ(table.rows,
              (std::vector<Row>{
                  {"time-out one gem short, level 2 never won", "7", "2", "s1.vrec", "2",
                   "build/vaulter --replay s1.vrec"},
                  {"run cut off", "7", "1", "s1.vrec", "4", "build/vaulter --replay s1.vrec"},
                  {"never ended: no level run ended for a minute", "7", "-", "s3.vrec", "1",
                   "build/vaulter --replay s3.vrec"},
              }));
    // A path with a space and a quote is put in single quotes for the shell, and the quote inside
    // it becomes '\'' (close, escaped quote, reopen). Plain paths such as s1.vrec stay bare.
    EXPECT_EQ(lab::FlaggedRunsTable({{"f", 1, 1, "my runs/it's.vrec", 1}}, "vaulter").rows[0][5],
              "vaulter --replay 'my runs/it'\\''s.vrec'");
}

}  // namespace
