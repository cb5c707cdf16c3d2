// Runs the real binary headless on a fresh data directory and reads what it leaves behind.
#include "platform/storage/DataDirectoryLock.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Only names the directory and clears leftovers; it does not create it, so a run must cope with a
// missing directory. The process id keeps test processes running at the same time apart.
fs::path FreshDir(const std::string& name) {
    fs::path dir = fs::temp_directory_path() / ("vaulter-run-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    return dir;
}

// The command goes through the shell, so callers can use quotes in the arguments. Gives -1 when
// the shell did not end normally or could not be started, a value no exit code can have.
int RunVaulter(const std::string& arguments) {
    std::string command = std::string(VAULTER_BINARY) + " " + arguments + " 2>/dev/null";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct RunOutput {
    int exitCode = -1;
    std::vector<std::string> lines;  // stdout
};

// Runs a shell command and reads what reaches its stdout.
RunOutput RunReading(const std::string& command) {
    RunOutput output;
    FILE* pipe = ::popen(command.c_str(), "r");
    // A pipe that cannot be opened returns exit code -1 and no lines, so a test that checks the
    // code fails.
    if (!pipe) return output;
    std::string text;
    char buffer[512];
    while (size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, read);
    // The output is read to its end first, so the child never writes into a closed pipe; pclose
    // then waits for it and hands over its status.
    const int status = ::pclose(pipe);
    output.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream stream(text);
    // A final newline adds no empty line, so lines.size() is the number of lines printed and tests
    // can compare it exactly.
    for (std::string line; std::getline(stream, line);) output.lines.push_back(line);
    return output;
}

std::string VaulterCommand(const std::string& arguments) { return std::string(VAULTER_BINARY) + " " + arguments; }
RunOutput RunVaulterReadingStdout(const std::string& arguments) {
    return RunReading(VaulterCommand(arguments) + " 2>/dev/null");
}
RunOutput RunVaulterReadingStderr(const std::string& arguments) {
    // The order of the redirections matters: stderr is first pointed at the pipe, then stdout
    // alone is thrown away. The other way round both would go to /dev/null.
    return RunReading(VaulterCommand(arguments) + " 2>&1 >/dev/null");
}

// Matches a fragment anywhere in a single line; text split over two lines is not found.
bool AnyLineHas(const RunOutput& output, const std::string& fragment) {
    for (const std::string& line : output.lines) {
        if (line.find(fragment) != std::string::npos) return true;
    }
    return false;
}

// Reads one saved integer, or nullopt when the key is missing.
std::optional<long long> SavedInt(const fs::path& db, const std::string& key) {
    sqlite3* handle = nullptr;
    // A store that cannot be opened also gives nullopt, as does a key saved with a type other than
    // 'int'. Read-only access keeps the check from creating a missing store.
    if (sqlite3_open_v2(db.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return std::nullopt;
    sqlite3_stmt* statement = nullptr;
    std::optional<long long> value;
    if (sqlite3_prepare_v2(handle, "SELECT value FROM prefs WHERE key = ?1 AND type = 'int'", -1, &statement,
                           nullptr) == SQLITE_OK) {
        sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(statement) == SQLITE_ROW) value = sqlite3_column_int64(statement, 0);
    }
    // The statement is finalized before the close, since SQLite refuses to close a connection with
    // a live statement. Finalizing null after a failed prepare does nothing.
    sqlite3_finalize(statement);
    sqlite3_close(handle);
    return value;
}

}  // namespace

TEST(HeadlessRun, FreshDataDirectoryGetsTheStore) {
    fs::path dir = FreshDir("fresh");
    ASSERT_EQ(RunVaulter("--headless --frames 300 --data-dir " + dir.string()), 0);
    ASSERT_TRUE(fs::exists(dir / "prefs.sqlite"));
    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open_v2((dir / "prefs.sqlite").c_str(), &handle, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    // Preparing the query is enough to check the schema: it fails if the table or one of the three
    // columns is missing. No row is read.
    EXPECT_EQ(sqlite3_prepare_v2(handle, "SELECT key, type, value FROM prefs", -1, &statement, nullptr), SQLITE_OK);
    sqlite3_finalize(statement);
    sqlite3_close(handle);
    fs::remove_all(dir);
}

TEST(HeadlessRun, FirstRunSeedsTheProgressAndASecondRunKeepsIt) {
    fs::path dir = FreshDir("first-run");
    const std::string run = "--headless --frames 600 --seed 7 --data-dir " + dir.string();
    ASSERT_EQ(RunVaulter(run), 0);
    const fs::path db = dir / "prefs.sqlite";
    // The values a new player starts with. SavedInt returns an optional, so a missing key fails
    // the comparison even where the expected value is 0.
    const std::pair<const char*, long long> seeded[] = {
        {"firtRunapp", 1}, {"Level", 0},    {"customUnlock0", 1}, {"costumecurrent", 0},
        {"hp_Player", 150}, {"Diamond", 100}, {"TimeSpin", 300},    {"TimeStartSpin", 0},
    };
    for (const auto& [key, value] : seeded) EXPECT_EQ(SavedInt(db, key), value) << key;

    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &handle), SQLITE_OK);
    // 555 differs from the seeded 100, so the value after the second run tells a kept store from
    // one seeded again.
    sqlite3_exec(handle, "UPDATE prefs SET value = 555 WHERE key = 'Diamond'", nullptr, nullptr, nullptr);
    sqlite3_close(handle);
    ASSERT_EQ(RunVaulter(run), 0);
    EXPECT_EQ(SavedInt(db, "Diamond"), 555);  // the first-run block does not run again
    fs::remove_all(dir);
}

TEST(HeadlessRun, UnusableDataDirectoryIsAClearError) {
    // Here the fresh path becomes a regular file. The run is given a directory below it, which
    // cannot be created, and must exit with 3.
    fs::path file = FreshDir("file");
    std::ofstream(file) << "not a directory";
    EXPECT_EQ(RunVaulter("--headless --frames 3 --data-dir " + (file / "sub").string()), 3);
    fs::remove(file);
}

// A store SQLite could open only read-only (here: its -shm is a directory) would play and save
// nothing; the game refuses it at start instead, like a read-only directory.
TEST(HeadlessRun, AStoreThatCannotBeWrittenIsRefusedAtStart) {
    fs::path dir = FreshDir("unwritable");
    // A normal run first, so that a working store exists and the blocked -shm path is the one
    // thing that differs in the second run.
    ASSERT_EQ(RunVaulter("--headless --frames 3 --data-dir " + dir.string()), 0);
    fs::create_directory(dir / "prefs.sqlite-shm");
    const RunOutput run = RunVaulterReadingStderr("--headless --frames 3 --data-dir " + dir.string());
    EXPECT_EQ(run.exitCode, 3);
    // The message must name the full path of the store, not just report a failure.
    EXPECT_TRUE(AnyLineHas(run, "vaulter: cannot open the settings store " + (dir / "prefs.sqlite").string()));
    fs::remove_all(dir);
}

// Two copies on one data directory would both claim the daily gift and the free spin.
TEST(HeadlessRun, ASecondCopyOnTheSameDataDirectoryExitsSayingWhy) {
    fs::path dir = FreshDir("second-copy");
    std::unique_ptr<engine::DataDirectoryLock> first;
    std::string error;
    // The test process plays the first copy by holding the lock itself, so no second game has to
    // be kept running and no timing is involved.
    ASSERT_EQ(engine::DataDirectoryLock::Take(dir, first, error), engine::DataDirectoryLock::Result::Owned) << error;
    const RunOutput second = RunVaulterReadingStderr("--headless --frames 3 --data-dir " + dir.string());
    EXPECT_EQ(second.exitCode, 6);
    EXPECT_TRUE(AnyLineHas(second, "another copy of the game is using the data directory " + dir.string()));
    // The directory started without a store, so a file here could only come from the refused copy.
    // This pins the order at start: lock first, store second.
    EXPECT_FALSE(fs::exists(dir / "prefs.sqlite")) << "the second copy touched the store";
    // Releasing the lock and repeating the same command shows that the lock alone caused the
    // refusal.
    first.reset();
    EXPECT_EQ(RunVaulter("--headless --frames 3 --data-dir " + dir.string()), 0);
    fs::remove_all(dir);
}

// A hand-edited Level of 2147483647 overflowed when the next level was counted.
TEST(HeadlessRun, SavedValuesOutOfTheirRangeAreClampedAtStart) {
    fs::path dir = FreshDir("clamped");
    const fs::path db = dir / "prefs.sqlite";
    // The rows must exist before they are edited: an UPDATE that matches no key changes nothing
    // and reports no error.
    ASSERT_EQ(RunVaulter("--headless --frames 300 --data-dir " + dir.string()), 0);  // the first run's seeding
    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &handle), SQLITE_OK);
    sqlite3_exec(handle, "UPDATE prefs SET value = 2147483647 WHERE key = 'Level'; "
                 "UPDATE prefs SET value = -50 WHERE key = 'Diamond'", nullptr, nullptr, nullptr);
    sqlite3_close(handle);
    const RunOutput run = RunVaulterReadingStdout("--headless --autoplay --levels 1 --seed 1 --data-dir " + dir.string());
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.lines.size(), 1u);
    // The spaces around the fragment make it match the whole value; without the last one 10000000
    // would pass too.
    EXPECT_NE(run.lines[0].find(" saved_level=1000000 "), std::string::npos) << run.lines[0];
    const auto level = SavedInt(db, "Level");
    ASSERT_TRUE(level.has_value());
    // The level is clamped to 1000000 before play, and the one autoplayed level may raise it by
    // one, so both 1000000 and 1000001 are right.
    EXPECT_GE(*level, 1000000);
    EXPECT_LE(*level, 1000001);
    // A missing key becomes -1 and fails, so it cannot pass for a clamped balance.
    EXPECT_GE(SavedInt(db, "Diamond").value_or(-1), 0);
    fs::remove_all(dir);
}

TEST(HeadlessRun, CorruptStoreIsMovedAsideAndTheRunGoesOn) {
    fs::path dir = FreshDir("corrupt");
    // FreshDir leaves no directory behind, so it is made here; otherwise the garbage file could
    // not be written.
    fs::create_directories(dir);
    std::ofstream(dir / "prefs.sqlite") << "garbage, not a database";
    EXPECT_EQ(RunVaulter("--headless --frames 3 --data-dir " + dir.string()), 0);
    bool movedAside = false;
    for (auto& entry : fs::directory_iterator(dir)) {
        // Searching backwards from position 0 is a starts-with test. Only the prefix is checked,
        // because the rest of the name is not fixed here, and |= keeps a match once an entry has
        // given one.
        movedAside |= entry.path().filename().string().rfind("prefs.sqlite.corrupt-", 0) == 0;
    }
    EXPECT_TRUE(movedAside);
    fs::remove_all(dir);
}

TEST(HeadlessRun, AutoplayPlaysTheAskedRunsPrintsALineForEachAndExits) {
    fs::path dir = FreshDir("autoplay");
    const RunOutput run = RunVaulterReadingStdout("--headless --autoplay --levels 2 --seed 1 --data-dir " + dir.string());
    EXPECT_EQ(run.exitCode, 0);
    // Stdout must hold the result lines and nothing else: one stray print would break the count.
    ASSERT_EQ(run.lines.size(), 2u);
    for (size_t i = 0; i < run.lines.size(); ++i) {
        // Runs are numbered from 1 in the order played. The space after the number keeps "run=1"
        // from matching "run=10".
        EXPECT_EQ(run.lines[i].rfind("run=" + std::to_string(i + 1) + " ", 0), 0u) << run.lines[i];
        EXPECT_NE(run.lines[i].find(" result="), std::string::npos) << run.lines[i];
    }
    fs::remove_all(dir);
}

// A seed gives one run: two autoplays of the busiest level with the same seed (chasers, pickups,
// physics and the bot's choices all in play) write the same analytics, event for event.
TEST(HeadlessRun, TwoSeededAutoplaysWriteIdenticalAnalytics) {
    constexpr int kBusiestLevel = 30;
    std::string analytics[2];
    for (int copy = 0; copy < 2; ++copy) {
        // Each copy gets its own directory, so the second starts from the same seeded state and
        // not from what the first one saved.
        const fs::path dir = FreshDir("seeded-" + std::to_string(copy));
        ASSERT_EQ(RunVaulter("--headless --frames 300 --data-dir " + dir.string()), 0);  // the first run's seeding
        sqlite3* handle = nullptr;
        ASSERT_EQ(sqlite3_open((dir / "prefs.sqlite").c_str(), &handle), SQLITE_OK);
        const std::string setLevel = "UPDATE prefs SET value = " + std::to_string(kBusiestLevel) + " WHERE key = 'Level'";
        sqlite3_exec(handle, setLevel.c_str(), nullptr, nullptr, nullptr);
        sqlite3_close(handle);
        // The first run's analytics are the same by construction; only the autoplay's count.
        fs::remove(dir / "analytics.jsonl");
        ASSERT_EQ(RunVaulter("--headless --autoplay --levels 2 --seed 11 --data-dir " + dir.string()), 0);
        std::ifstream file(dir / "analytics.jsonl");
        // The whole file is read into memory before the directory is removed, as the comparison
        // comes after both runs.
        analytics[copy].assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        fs::remove_all(dir);
    }
    // Guards the comparison below: two empty files would also be equal. It shows too that the
    // level edit reached the game.
    EXPECT_NE(analytics[0].find("\"level\":30"), std::string::npos) << analytics[0];
    EXPECT_EQ(analytics[0], analytics[1]);
}

// Runs of the game a day apart, on one data directory: each shows the daily gift's next tile and
// the bot claims it, for the gems of that day's row of the daily-reward table; a second run on the
// same day shows none. The install's first run holds the gift back (the first-install rule).
TEST(HeadlessRun, RunsADayApartClaimTheNextDailyTileEach) {
    // The expected gems come from the game's own table, so changing a reward there does not break
    // the test.
    const nlohmann::json table = nlohmann::json::parse(std::ifstream(VAULTER_ASSET_DIR "/tables/daily_reward.json"));
    const auto gems = [&](int day) { return table.at("ListDataDailyRewards").at(day).at("Reward").get<int>(); };
    const fs::path dir = FreshDir("daily");
    const fs::path db = dir / "prefs.sqlite";
    const std::string common = "--headless --seed 1 --data-dir " + dir.string();
    ASSERT_EQ(RunVaulter(common + " --frames 300 --clock 2026-02-28T09:00:00"), 0);
    // The key must be absent, not zero: the first run records no claim, which leaves the first
    // tile for the next day.
    EXPECT_EQ(SavedInt(db, "dayofyear"), std::nullopt) << "no gift on the install's first run";

    struct Run {
        const char* clock;
        int claimedDay;  // position in the cycle; -1: no gift shows
        long long dayOfYear;
    };
    // 2026 is not a leap year, so 1 March is day 31 + 28 + 1 = 60 and 2 March is day 61. The
    // evening run repeats day 60 and gets no gift.
    const Run runs[] = {{"2026-03-01T09:00:00", 0, 60}, {"2026-03-01T18:00:00", -1, 60}, {"2026-03-02T09:00:00", 1, 61}};
    // Carries the expected count of claimed tiles from run to run: 1 after the first, still 1
    // after the second, 2 after the third.
    long long daily = 0;
    for (const Run& run : runs) {
        SCOPED_TRACE(run.clock);
        const RunOutput output = RunVaulterReadingStdout(common + " --autoplay --levels 1 --clock " + run.clock);
        ASSERT_EQ(output.exitCode, 0);
        ASSERT_EQ(output.lines.size(), 1u);
        if (run.claimedDay >= 0) {
            EXPECT_NE(output.lines[0].find("daily:gems+" + std::to_string(gems(run.claimedDay))), std::string::npos)
                << output.lines[0];
            daily = run.claimedDay + 1;
        } else {
            EXPECT_EQ(output.lines[0].find("daily:"), std::string::npos) << output.lines[0];
        }
        // Checked after the run without a gift as well, where the saved values must stay as the
        // morning run left them.
        EXPECT_EQ(SavedInt(db, "daydaily"), daily);
        EXPECT_EQ(SavedInt(db, "dayofyear"), run.dayOfYear);
        EXPECT_EQ(SavedInt(db, "dailyyear"), 2026);
    }
    fs::remove_all(dir);
}

TEST(HeadlessRun, BadArgumentsExitWithTheDocumentedCodesAndSayWhy) {
    struct Case {
        const char* arguments;
        int exitCode;
        const char* says;
    };
    // The code depends on how the value fails: --seed 1.5 is no whole number and gives 104, while
    // -1 is whole but out of range and gives 105. An option lacking its companion gives 107, two
    // that exclude each other 108, an unknown one 109 and one without its value 114.
    const Case cases[] = {
        {"--seed abc", 104, "--seed"},
        {"--seed 1.5", 104, "--seed: wants a whole number, got \"1.5\""},
        {"--seed -1", 105, "--seed: \"-1\" is outside 0..18446744073709551615"},
        {"--seed 99999999999999999999", 105, "--seed: \"99999999999999999999\" is outside"},
        {"--fps 0", 105, "--fps"},
        {"--fps nan", 105, "--fps: \"nan\" is not a number from 1 to 1000"},
        {"--fps inf", 105, "--fps: \"inf\" is not a number"},
        {"--fps 1e40", 105, "--fps: \"1e40\" is not a number"},
        {"--fps 0x10", 105, "--fps: \"0x10\" is not a number"},
        {"--fps sixty", 104, "--fps: wants a number, got \"sixty\""},
        {"--fps ' 60'", 104, "--fps: wants a number"},
        {"--frames 1.5", 104, "--frames: wants a whole number, got \"1.5\""},
        {"--frames -1", 105, "--frames: \"-1\" is outside 0..2147483647"},
        {"--frames 99999999999", 105, "--frames: \"99999999999\" is outside 0..2147483647"},
        {"--levels -1", 105, "--levels: \"-1\" is outside 0..2147483647"},
        {"--levels ten", 104, "--levels: wants a whole number"},
        {"--clock yesterday", 104, "--clock: wants YYYY-MM-DDTHH:MM:SS, got \"yesterday\""},
        {"--clock 2027-1-5T10:00:00", 104, "--clock: wants YYYY-MM-DDTHH:MM:SS"},
        {"--clock 2027-13-45T99:99:99", 105, "--clock: \"2027-13-45T99:99:99\" is no date and time that exists"},
        {"--clock 2027-02-30T10:00:00", 105, "--clock: \"2027-02-30T10:00:00\" is no date"},
        {"--clock 2027-02-29T10:00:00", 105, "--clock: \"2027-02-29T10:00:00\" is no date"},  // not a leap year
        {"--clock 2027-04-31T10:00:00", 105, "--clock: \"2027-04-31T10:00:00\" is no date"},
        {"--clock 2027-06-01T24:00:00", 105, "--clock: \"2027-06-01T24:00:00\" is no date"},
        {"--size 100", 104, "--size: wants WxH such as 540x960, got \"100\""},
        {"--size 0x960", 105, "--size: \"0x960\" is not a size with both sides from 1 to 16384"},
        {"--size 540x99999", 105, "--size: \"540x99999\" is not a size"},
        {"--data-dir ''", 105, "--data-dir: \"\" is empty"},
        {"--remote-config ftp://example.com/config.json", 105, "--remote-config: \"ftp://example.com/config.json\""},
        {"--remote-config ''", 105, "is not an http:// or https:// URL"},
        {"--screenshot shot.png --screenshot-at nan", 105, "--screenshot-at: \"nan\" is not a number from 0 to"},
        {"--screenshot shot.png --screenshot-at -1", 105, "--screenshot-at: \"-1\" is not a number"},
        {"--ads maybe", 105, "--ads"},
        {"--pixel-ratio 8", 105, "--pixel-ratio"},
        {"--screenshot-at 3", 107, "requires --screenshot"},
        {"--headless --screenshot shot.png", 108, "excludes --screenshot"},
        {"--bogus", 109, "--bogus"},
        {"--seed", 114, "--seed"},
    };
    for (const Case& c : cases) {
        // The shell strips the single quotes in the table, so ' 60' arrives with its leading space
        // and '' as an empty argument.
        const RunOutput run = RunVaulterReadingStderr(c.arguments);
        // EXPECT lets the loop go on after a failure, so one run reports every wrong case, each
        // with its arguments.
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments;
        EXPECT_TRUE(AnyLineHas(run, c.says)) << c.arguments;
    }
    // The edges of each range are taken.
    const fs::path dir = FreshDir("edge-values");
    // Counterparts of the refused values: 29 February is taken in 2028, a leap year, and 16384 and
    // 1 are the largest and smallest side. Zero levels is accepted, and --frames 1 keeps the run
    // short.
    EXPECT_EQ(RunVaulter("--headless --frames 1 --seed 18446744073709551615 --fps 1000 --levels 0 --clock "
                         "2028-02-29T23:59:59 --size 16384x1 --remote-config http://127.0.0.1:9/none --data-dir " +
                         dir.string()),
              0);
    fs::remove_all(dir);
    const RunOutput help = RunVaulterReadingStdout("--help");
    EXPECT_EQ(help.exitCode, 0);
    // Samples of the help text, covering an option, the note on endless runs and two exit codes;
    // they must be updated along with the wording.
    for (const char* documented : {"--ad-app-key", "runs until interrupted", "109 an unknown argument", "108 options"}) {
        EXPECT_TRUE(AnyLineHas(help, documented)) << documented;
    }
}

TEST(HeadlessRun, AnEndlessHeadlessRunSaysSoAtItsStart) {
    fs::path dir = FreshDir("endless");
    // `timeout` ends it; the notice comes before the first frame.
    const RunOutput endless =
        RunReading("timeout 2 " + VaulterCommand("--headless --data-dir " + dir.string()) + " 2>&1 >/dev/null");
    // The exit code is not checked, because it comes from `timeout` and not from the game.
    EXPECT_TRUE(AnyLineHas(endless, "runs until interrupted"));
    // The same start with a frame limit must stay silent, which ties the notice to the missing
    // limit.
    const RunOutput bounded = RunVaulterReadingStderr("--headless --frames 3 --data-dir " + dir.string());
    EXPECT_FALSE(AnyLineHas(bounded, "runs until interrupted"));
    fs::remove_all(dir);
}
