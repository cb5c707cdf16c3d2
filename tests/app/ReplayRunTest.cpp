// The real binary records a headless bot run, keeps its recordings, and replays them, refusing
// what it cannot replay with its exit code and reason.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Runs the built binary as a child process and judges it only by its exit code and printed text.
// Each test first has the binary write a recording under a per-process temporary folder, then
// starts it again with --replay on that file. The fixture empties the folder before and after each
// test, so no recording carries over from one to the next.
struct BinaryRun {
    int exitCode = -1;
    std::string output;  // stdout and stderr
};

// The shell splits the arguments, so paths put in them must hold no spaces. The exit code stays -1
// when the pipe can't be opened or the shell doesn't exit normally.
BinaryRun Vaulter(const std::string& arguments) {
    BinaryRun run;
    // popen reads only stdout, so 2>&1 is what brings error messages into the output.
    FILE* pipe = ::popen((std::string(VAULTER_BINARY) + " " + arguments + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    while (const size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, read);
    // pclose waits for the child and returns a wait status, not the exit code: exit 8 has to be
    // unpacked with WEXITSTATUS.
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

bool Has(const BinaryRun& run, const std::string& text) { return run.output.find(text) != std::string::npos; }

class ReplayRun : public ::testing::Test {
protected:
    void SetUp() override { fs::remove_all(dir); }
    void TearDown() override { fs::remove_all(dir); }
    std::string Data() const { return "--data-dir " + dir.string(); }

    // The process id keeps test processes running at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("vaulter-replay-run-" + std::to_string(::getpid()));
};

}  // namespace

TEST_F(ReplayRun, ARecordedHeadlessBotRunReplaysAndDamageIsRefused) {
    const fs::path recording = dir / "bot.vrec";
    ASSERT_EQ(Vaulter("--headless --autoplay --levels 1 --seed 4 " + Data() + " --record " + recording.string()).exitCode, 0);
    const BinaryRun replay = Vaulter("--replay " + recording.string());
    EXPECT_EQ(replay.exitCode, 0) << replay.output;
    EXPECT_TRUE(Has(replay, "matches its run")) << replay.output;

    const fs::path cut = dir / "cut.vrec";
    // Damages a copy, because the intact recording is replayed again below.
    fs::copy_file(recording, cut);
    fs::resize_file(cut, fs::file_size(recording) - 3);
    const BinaryRun damaged = Vaulter("--replay " + cut.string());
    EXPECT_EQ(damaged.exitCode, 8);
    EXPECT_TRUE(Has(damaged, "cut short in chunk")) << damaged.output;

    const BinaryRun missing = Vaulter("--replay " + (dir / "none.vrec").string());
    EXPECT_EQ(missing.exitCode, 7);
    EXPECT_EQ(Vaulter("--replay " + recording.string() + " --seed 3").exitCode, 108);  // the recording's seed is used
}

TEST_F(ReplayRun, EveryRunIsKeptInTheDataFolder) {
    // Both runs share one data folder, so the second one's recording is expected under number
    // 000002.
    for (int run = 0; run < 2; ++run) ASSERT_EQ(Vaulter("--headless --frames 30 " + Data()).exitCode, 0);
    const fs::path second = dir / "recordings" / "run-000002.vrec";
    ASSERT_TRUE(fs::exists(second));
    EXPECT_EQ(Vaulter("--replay " + second.string()).exitCode, 0);
}
