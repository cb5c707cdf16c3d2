/*
 * Checks that events sent through Analytics reach its sinks in order, numbered and unchanged, and
 * that the JSONL file stays readable when its surroundings fail. Analytics gives each event its
 * seq and passes it to the sinks added so far; the memory sink shows what was sent, the file sink
 * what ends up on disk. The file tests share a fixture with a directory per test, and many prepare
 * files there before opening the sink, since what an earlier run left behind shapes the result.
 * They cover torn lines, a size limit with one rotated file, a blocked path and a full disk.
 */
#include "platform/analytics/Analytics.h"
#include "platform/analytics/JsonlAnalyticsSink.h"
#include "platform/analytics/MemoryAnalyticsSink.h"
#include "platform/log/Log.h"
#include "support/DiskFull.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::Analytics;
using engine::AnalyticsParameter;
using engine::JsonlAnalyticsSink;
using engine::MemoryAnalyticsSink;

class AnalyticsFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the path, so different tests never see each other's files.
        dir_ = fs::temp_directory_path() /
               ("vaulter-analytics-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // The sink appends to a file it finds, so leftovers of an aborted run would add lines to
        // this one. remove_all also copes with the test that puts a regular file at this path.
        fs::remove_all(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path FilePath() const { return dir_ / JsonlAnalyticsSink::kFileName; }

    std::string FileText() const { return TextOf(FilePath()); }

    std::vector<std::string> FileLines() const { return LinesOf(FileText()); }
    std::vector<std::string> RotatedLines() const {
        return LinesOf(TextOf(dir_ / JsonlAnalyticsSink::kRotatedFileName));
    }

    // Binary mode keeps line ends as written. A missing file gives empty text, the same as an
    // empty file.
    static std::string TextOf(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // A last line without a line end still counts: "a\nb" and "a\nb\n" both give two lines. A test
    // that cares about the final line end has to compare FileText() instead.
    static std::vector<std::string> LinesOf(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    fs::path dir_;
};

// One event to send and the whole line the file should hold for it, without the line end. The seq
// inside `expected` follows from the case's place in the table, so inserting or moving a case
// means renumbering those after it.
struct LoggedLine {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
    std::string expected;
};

TEST_F(AnalyticsFile, WritesOneExactLinePerEventKeepingOrderAndTypes) {
    const std::vector<LoggedLine> cases = {
        {"game_start",
         {{"id_player", 3}, {"level", 0}, {"id_map", 2}, {"mode_map", "Catch"}, {"level_health", -1}},
         R"({"seq":1,"event":"game_start","params":{"id_player":3,"level":0,"id_map":2,"mode_map":"Catch","level_health":-1}})"},
        // Names out of alphabetical order must stay as sent.
        {"spin_reward", {{"reward", "gem"}, {"gem_spin", 50}, {"count_spin", 2147483647}},
         R"({"seq":2,"event":"spin_reward","params":{"reward":"gem","gem_spin":50,"count_spin":2147483647}})"},
        // Digits in text stay text.
        {"character_unlock", {{"type_unlock", ""}, {"id_character", 4}, {"unlock", "True"}, {"code", "7"}},
         R"({"seq":3,"event":"character_unlock","params":{"type_unlock":"","id_character":4,"unlock":"True","code":"7"}})"},
        {"videoads_show", {{"", ""}}, R"({"seq":4,"event":"videoads_show","params":{"":""}})"},
        {"no_params", {}, R"({"seq":5,"event":"no_params","params":{}})"},
        {"quoted", {{"name_button", "say \"hi\"\n\\"}},
         R"({"seq":6,"event":"quoted","params":{"name_button":"say \"hi\"\n\\"}})"},
        // Broken UTF-8 (e.g. from a remote table) is replaced, not a crash.
        {"bad_utf8", {{"mode_map", "a\xff"}}, "{\"seq\":7,\"event\":\"bad_utf8\",\"params\":{\"mode_map\":\"a\xEF\xBF\xBD\"}}"},
    };

    Analytics analytics;
    auto file = JsonlAnalyticsSink::Open(dir_);
    ASSERT_TRUE(file);
    auto memory = std::make_shared<MemoryAnalyticsSink>();
    analytics.AddSink(file);
    analytics.AddSink(memory);
    for (const auto& c : cases) analytics.LogEvent(c.name, c.parameters);

    // The sink is still open here, so each line must have left its buffers by the time LogEvent
    // returned.
    const auto lines = FileLines();
    ASSERT_EQ(lines.size(), cases.size());
    ASSERT_EQ(memory->Events().size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(lines[i], cases[i].expected);
        EXPECT_EQ(memory->Events()[i].name, cases[i].name);
        // The memory sink keeps parameters as sent: the bad_utf8 case still holds the byte FF
        // here, while its line in the file has EF BF BD in that place.
        EXPECT_EQ(memory->Events()[i].parameters, cases[i].parameters);
    }
}

// The call with three strings must produce one parameter even when both its name and value are
// empty, rather than an event with no parameters.
TEST(AnalyticsSinks, SingleParameterCallKeepsEmptyNameAndValue) {
    Analytics analytics;
    auto memory = std::make_shared<MemoryAnalyticsSink>();
    analytics.AddSink(memory);
    analytics.LogEvent("fullads_show", "", "");

    ASSERT_EQ(memory->Events().size(), 1u);
    const std::vector<AnalyticsParameter> expected = {{"", ""}};
    EXPECT_EQ(memory->Events()[0].parameters, expected);
}

TEST_F(AnalyticsFile, NewRunAppendsFromSeqOneAndIsolatesATornLastLine) {
    fs::create_directories(dir_);
    {
        // The second line stops mid-word and has no line end, as if the earlier run died while
        // writing. The block closes the stream, so the text is on disk before the sink opens the
        // file.
        std::ofstream earlier(FilePath(), std::ios::binary);
        earlier << R"({"seq":1,"event":"game_start","params":{}})" << '\n' << R"({"seq":2,"eve)";
    }
    Analytics analytics;
    analytics.AddSink(JsonlAnalyticsSink::Open(dir_));
    analytics.LogEvent("game_win");

    // The torn line stays as it was but gets a line end, so the new event starts on a line of its
    // own. Its seq is 1 because numbering belongs to the Analytics object and does not continue
    // from the file.
    const std::vector<std::string> expected = {
        R"({"seq":1,"event":"game_start","params":{}})",
        R"({"seq":2,"eve)",
        R"({"seq":1,"event":"game_win","params":{}})",
    };
    EXPECT_EQ(FileLines(), expected);
}

TEST_F(AnalyticsFile, UnopenableFileLogsOnceAndEventsStillReachMemory) {
    // A regular file where the data directory should be.
    fs::create_directories(dir_.parent_path());
    std::ofstream(dir_) << "not a directory";

    engine::Log::Capture log;
    auto file = JsonlAnalyticsSink::Open(dir_);
    EXPECT_FALSE(file);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(JsonlAnalyticsSink::kFileName));

    Analytics analytics;
    auto memory = std::make_shared<MemoryAnalyticsSink>();
    analytics.AddSink(file);  // null: ignored
    analytics.AddSink(memory);
    analytics.LogEvent("game_start", {{"level", 1}});
    ASSERT_EQ(memory->Events().size(), 1u);
    // The ignored null sink uses up no number.
    EXPECT_EQ(memory->Events()[0].seq, 1);
}

// {"seq":N,"event":"e","params":{}} and its line end: 35 bytes for a one-digit seq.
std::string EventLine(int seq) { return R"({"seq":)" + std::to_string(seq) + R"(,"event":"e","params":{}})"; }
// Room for two lines but not three: a line is 33 characters and a line end, so two take 68 bytes
// and a third would make 102.
constexpr std::uintmax_t kTwoLines = 100;

TEST_F(AnalyticsFile, AFullFileMovesAsideBeforeTheLineThatWouldPassItsLimit) {
    Analytics analytics;
    analytics.AddSink(JsonlAnalyticsSink::Open(dir_, kTwoLines));
    for (int i = 0; i < 7; ++i) analytics.LogEvent("e");
    // 1 2 | 3 4 | 5 6 | 7: the file holds the newest lines, the rotated one the two before.
    EXPECT_EQ(FileLines(), std::vector<std::string>{EventLine(7)});
    EXPECT_EQ(RotatedLines(), (std::vector<std::string>{EventLine(5), EventLine(6)}));
    EXPECT_LE(fs::file_size(dir_ / JsonlAnalyticsSink::kRotatedFileName), kTwoLines);
}

TEST_F(AnalyticsFile, AFileLeftFullByAnEarlierRunMovesAsideAtTheFirstEvent) {
    fs::create_directories(dir_);
    // 34 + 34 + 33 = 101 bytes, already past the limit of 100. The sink has to count what it finds
    // in the file; counting only its own writes, it would append here.
    std::ofstream(FilePath(), std::ios::binary) << EventLine(1) << '\n' << EventLine(2) << '\n' << EventLine(3);
    Analytics analytics;
    analytics.AddSink(JsonlAnalyticsSink::Open(dir_, kTwoLines));
    analytics.LogEvent("e");
    EXPECT_EQ(FileLines(), std::vector<std::string>{EventLine(1)});
    EXPECT_EQ(RotatedLines(), (std::vector<std::string>{EventLine(1), EventLine(2), EventLine(3)}));
}

TEST_F(AnalyticsFile, AFileThatCannotMoveAsideLogsOnceAndKeepsEveryLine) {
    // A directory with something in it takes the rotated file's name, so the move cannot replace
    // it.
    fs::create_directories(dir_ / JsonlAnalyticsSink::kRotatedFileName / "in-the-way");
    engine::Log::Capture log;
    Analytics analytics;
    analytics.AddSink(JsonlAnalyticsSink::Open(dir_, kTwoLines));
    for (int i = 0; i < 4; ++i) analytics.LogEvent("e");
    // The third event is the first to need a move. It and the fourth are appended past the limit
    // instead, 136 bytes in all, and the failure is logged for the first of them only.
    EXPECT_EQ(FileLines(), (std::vector<std::string>{EventLine(1), EventLine(2), EventLine(3), EventLine(4)}));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("cannot move"));
}

// A disk that fills mid-line must not leave half a line for the next one to join.
TEST_F(AnalyticsFile, AWriteCutShortLeavesOnlyWholeLines) {
    Analytics analytics;
    auto file = JsonlAnalyticsSink::Open(dir_);
    ASSERT_TRUE(file);
    analytics.AddSink(file);
    analytics.LogEvent("game_start", {{"level", 1}});
    engine::Log::Capture log;
    {
        // Both events in this block need more than 30 bytes, so neither fits whole. The block ends
        // the shortage before game_win is sent.
        DiskFull full(FilePath(), 30);  // the next line stops after 30 bytes
        analytics.LogEvent("upgrade_item", {{"type_of_upgrade", "gem"}, {"type_item", std::string(200, 'x')}});
        analytics.LogEvent("upgrade_item", {{"type_of_upgrade", "gem"}});
    }
    EXPECT_TRUE(log.Contains("writing")) << "no log line";
    analytics.LogEvent("game_win", {{"level", 1}});
    // The text is compared whole, so a leftover fragment or a stray line end would show. The two
    // lost events still used seq 2 and 3, which leaves a visible gap before 4.
    const std::string text = FileText();
    EXPECT_EQ(text, "{\"seq\":1,\"event\":\"game_start\",\"params\":{\"level\":1}}\n"
                    "{\"seq\":4,\"event\":\"game_win\",\"params\":{\"level\":1}}\n");
}

TEST(AnalyticsSinks, RemovedSinkHearsNothingMore) {
    Analytics analytics;
    auto kept = std::make_shared<MemoryAnalyticsSink>();
    auto removed = std::make_shared<MemoryAnalyticsSink>();
    analytics.AddSink(kept);
    analytics.AddSink(removed);
    analytics.LogEvent("first");
    // Removal goes by the sink object itself. The test's own pointer keeps it alive, so its events
    // can still be read afterwards.
    analytics.RemoveSink(*removed);
    analytics.LogEvent("second");

    EXPECT_EQ(kept->Events().size(), 2u);
    EXPECT_EQ(kept->Events()[1].seq, 2);
    EXPECT_EQ(removed->Events().size(), 1u);
}

}  // namespace
