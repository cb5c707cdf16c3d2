// The balance lab against the real game: its report says what the games' summary lines and
// analytics say, its runs are the game's own --autoplay runs, and a payload the game refuses is
// refused with the game's reason.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "BuildReport.h"
#include "ChildProcess.h"
#include "FlaggedRuns.h"
#include "PlayerPool.h"
#include "TablesPayload.h"

namespace fs = std::filesystem;

namespace {

// A file that can't be opened reads as an empty string, so a missing output shows up as no lines
// rather than as an exception.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> RunLinesOf(const fs::path& file) {
    std::vector<std::string> lines;
    std::istringstream in(ReadAll(file));
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("run=")) lines.push_back(line);
    }
    return lines;
}

// The result points into the report, which must outlive it. An unknown id throws, which fails the
// calling test at once.
const lab::LabTable& TableWithId(const lab::Report& report, const std::string& id) {
    for (const auto& section : report.sections) {
        for (const auto& table : section.tables) {
            if (table.id == id) return table;
        }
    }
    throw std::runtime_error("no table " + id);
}

// Finds the cell by its heading, so a test doesn't depend on the order of columns. Cells are text:
// an absent heading, a row too short or a cell with no leading number throws.
double Column(const lab::LabTable& table, const std::vector<std::string>& row, const std::string& column) {
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
        if (table.columns[i] == column) return std::stod(row.at(i));
    }
    throw std::runtime_error("no column " + column);
}

class BalanceLabGame : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's
        // directories; the removal below clears what an earlier process with the same id left
        // behind.
        dir = fs::temp_directory_path() / ("balance-lab-test-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(BalanceLabGame, TheReportSaysWhatTheGamesWrote) {
    const lab::PayloadResult shipped = lab::LoadPayload(std::nullopt);
    ASSERT_TRUE(shipped.payload) << shipped.error;
    lab::PlanOptions plan;
    plan.firstSeed = 1;
    plan.lastSeed = 2;
    plan.levels = 6;
    const auto plans = lab::PlanPlayers(plan);
    // The setup holds a pointer to the payload inside shipped, so shipped has to stay alive
    // through the simulation.
    const lab::SimulationSetup setup{VAULTER_BINARY, plan.ads, &*shipped.payload};
    const auto players = lab::SimulatePlayers(setup, plans, dir / "lab", 2, false);
    ASSERT_TRUE(players);
    const lab::Report report = lab::BuildReport(*players, shipped.payload->tables, "t", {});

    // Attempts and wins per level from the summary lines and from the analytics, read here on
    // their own; pickups from the lines' gems; purchases at the upgrade table's prices.
    std::map<int, int> lineAttempts, lineWins, startEvents, winEvents;
    int gems = 0, spent = 0;
    for (const auto& p : plans) {
        const fs::path data = dir / "lab" / ("seed-" + std::to_string(p.seed));
        for (const std::string& line : RunLinesOf(data / "session-1.out")) {
            // 13 is the length of the key with its leading space and equals sign, and stoi stops
            // at the next space. Saved levels count from 0: saved_level=2 is level 3, the number
            // the report's rows use.
            const int level = std::stoi(line.substr(line.find(" saved_level=") + 13)) + 1;
            ++lineAttempts[level];
            lineWins[level] += line.find(" result=win ") != std::string::npos;
            gems += std::stoi(line.substr(line.find(" gems=") + 6));
        }
        std::istringstream analytics(ReadAll(data / "analytics.jsonl"));
        for (std::string text; std::getline(analytics, text);) {
            const auto event = nlohmann::json::parse(text);
            const auto& params = event["params"];
            if (event["event"] == "game_start") ++startEvents[params["level"].get<int>() + 1];
            if (event["event"] == "game_win") ++winEvents[params["level"].get<int>() + 1];
            // Just the upgrades of type gem count as spending. level_item counts from 1 and the
            // table from 0, so level_item 2 is priced by record 1.
            if (event["event"] == "upgrade_item" && params["type_of_upgrade"] == "gem") {
                spent += shipped.payload->tables.upgradeData.at(params["level_item"].get<int>() - 1).Price;
            }
        }
    }
    EXPECT_EQ(lineAttempts, startEvents);
    EXPECT_EQ(lineWins, winEvents);

    const lab::LabTable& levels = TableWithId(report, "levels");
    ASSERT_EQ(levels.rows.size(), lineAttempts.size());
    for (const auto& row : levels.rows) {
        SCOPED_TRACE(row[0]);
        const int level = std::stoi(row[0]);
        EXPECT_EQ(Column(levels, row, "attempts"), lineAttempts[level]);
        EXPECT_EQ(Column(levels, row, "wins"), lineWins[level]);
    }
    const lab::LabTable& economy = TableWithId(report, "economy");
    double pickups = 0, purchases = 0;
    for (const auto& row : economy.rows) {
        // The table's figures are per player, so each is multiplied by the number of players, here
        // 2, to get back the total.
        pickups += Column(economy, row, "pickups") * static_cast<double>(plans.size());
        purchases += Column(economy, row, "purchases") * static_cast<double>(plans.size());
    }
    // A gem on a summary line is worth 10 in the economy table: 7 gems would be 70 in pickups.
    EXPECT_DOUBLE_EQ(pickups, 10.0 * gems);
    EXPECT_DOUBLE_EQ(purchases, spent);
    const lab::LabTable& health = TableWithId(report, "bot-health");
    // The row is looked up by its exact wording; the assertion below stops the test before a
    // missing row's iterator is dereferenced.
    const auto disagreeing = std::find_if(health.rows.begin(), health.rows.end(), [](const auto& row) {
        return row[0] == "runs whose analytics disagree with the summary line";
    });
    ASSERT_NE(disagreeing, health.rows.end());
    EXPECT_EQ(disagreeing->at(1), "0");

    // The lab's runs are the game's --autoplay runs: the same command played here on its own
    // prints the same lines.
    const fs::path alone = dir / "alone";
    fs::create_directories(alone);
    // Takes the first planned session of seed 1, so the seed-1 output below is its counterpart;
    // the fresh data directory gives it the same start as the lab's first session.
    const auto argv = lab::SessionArgv(VAULTER_BINARY, alone, plan.ads, plans[0].sessions[0], alone / "run.vrec");
    ASSERT_EQ(lab::RunChild(argv, alone / "out", alone / "log").code, 0);
    EXPECT_EQ(RunLinesOf(alone / "out"), RunLinesOf(dir / "lab" / "seed-1" / "session-1.out"));
}

TEST_F(BalanceLabGame, APayloadTheGameRefusesIsRefusedWithTheGamesReason) {
    auto levels = nlohmann::json::parse(ReadAll(fs::path(VAULTER_ASSET_DIR) / "tables" / "levels.json"));
    // Index 2 is the third level, and the refusal counts records the same way, from 0.
    levels["ListDataLevels"][2]["Map"] = 9;
    const fs::path payload = dir / "bad.json";
    // The table goes in as a string of JSON inside the JSON, hence the two dumps. The unnamed
    // stream closes at the end of the statement, so the file is whole before it is loaded.
    std::ofstream(payload) << nlohmann::json{{"Data_Level", levels.dump()}}.dump();

    const lab::PayloadResult refused = lab::LoadPayload(payload);
    ASSERT_FALSE(refused.payload);
    const std::string reason = "Data_Level: record 2: Map 9 is outside 1..5";
    EXPECT_EQ(refused.error, payload.string() + ": " + reason);

    // The game, handed the same values as its saved remote configuration, refuses them for the
    // same reason (and plays on with the tables it has).
    const fs::path data = dir / "game";
    fs::create_directories(data);
    // Has to come before the game starts, since the game takes the values from its data directory.
    lab::InstallPayload({"bad", {{"Data_Level", levels.dump()}}, {}}, data);
    const std::vector<std::string> argv{VAULTER_BINARY, "--headless", "--frames", "120", "--data-dir", data.string()};
    ASSERT_EQ(lab::RunChild(argv, dir / "out", dir / "log").code, 0);
    EXPECT_NE(ReadAll(dir / "log").find("tables rejected, keeping the current ones: " + reason), std::string::npos);
}

TEST_F(BalanceLabGame, AFlaggedRunsRecordingIsKeptAndReplays) {
    // Level 2 with 20 gems in 10 seconds is never won; three sessions of one level each: the
    // first (level 1, won) holds no flagged run.
    auto levels = nlohmann::json::parse(ReadAll(fs::path(VAULTER_ASSET_DIR) / "tables" / "levels.json"));
    levels["ListDataLevels"][1]["Time_LV"] = 10;
    levels["ListDataLevels"][1]["Gem_Collect"] = 20;
    const fs::path file = dir / "short.json";
    std::ofstream(file) << nlohmann::json{{"Data_Level", levels.dump()}}.dump();
    const lab::PayloadResult loaded = lab::LoadPayload(file);
    ASSERT_TRUE(loaded.payload) << loaded.error;
    const lab::TablesPayload& payload = *loaded.payload;
    const auto plans = lab::PlanPlayers({.firstSeed = 1, .lastSeed = 2, .levels = 3, .life = {1, 3}});
    const lab::SimulationSetup setup{VAULTER_BINARY, "none", &payload};
    const auto players = lab::SimulatePlayers(setup, plans, dir / "lab", 2, false);
    ASSERT_TRUE(players);
    const auto flagged = lab::FindFlaggedRuns(lab::CollectRuns(*players, payload.tables));
    // Needs the flagged list first, as that decides which recordings stay. An empty string is
    // success.
    ASSERT_EQ(lab::DeleteUnflaggedRecordings(*players, flagged), "");

    ASSERT_EQ(flagged.size(), 4u);  // two players, sessions 2 and 3
    for (const lab::FlaggedRun& run : flagged) {
        EXPECT_EQ(run.flag, "level 2 never won");
        // Runs are counted within their session, so the single run of session 2 and that of
        // session 3 are both run 1.
        EXPECT_EQ(run.run, 1);
        EXPECT_TRUE(fs::exists(run.recording)) << run.recording;
    }
    for (const lab::PlayerRecord& player : *players) EXPECT_FALSE(fs::exists(player.sessions.at(0).recording));
    const std::vector<std::string> replay{VAULTER_BINARY, "--replay", flagged[0].recording.string()};
    EXPECT_EQ(lab::RunChild(replay, dir / "replay.out", dir / "replay.log").code, 0) << ReadAll(dir / "replay.log");
}

TEST_F(BalanceLabGame, AChildThatPrintsNothingForTheStallTimeIsKilled) {
    // The child would stay silent for 30 seconds; the 200 ms limit ends it long before. The first
    // flag tells why it ended, the second that a signal ended it.
    const auto exit = lab::RunChild({"/bin/sleep", "30"}, dir / "out", dir / "log", std::chrono::milliseconds(200));
    EXPECT_TRUE(exit.stalled);
    EXPECT_TRUE(exit.signalled);
}

}  // namespace
