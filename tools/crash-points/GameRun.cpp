/*
 * Runs the game as a child process with the shim preloaded and turns the way it ended into a
 * RunResult. The shim takes its orders from environment variables and answers either by killing
 * the process or by leaving a write count in a file. Log and count file are named after the data
 * directory and sit beside it, so runs on different directories do not share them.
 */
#include "GameRun.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>

namespace crash_points {

namespace fs = std::filesystem;

RunResult Run(const GameRun& run, const fs::path& dataDir, long killBeforeWrite) {
    const fs::path countFile = dataDir.string() + ".writes";
    const fs::path logFile = dataDir.string() + ".log";
    // A killed run leaves no count, so an old file must not be mistaken for this run's.
    fs::remove(countFile);
    std::vector<std::string> args{run.game.string()};
    args.insert(args.end(), run.arguments.begin(), run.arguments.end());
    args.push_back("--data-dir");
    args.push_back(dataDir.string());

    const pid_t pid = fork();
    if (pid < 0) return {RunEnd::Failed, -1, 0, "fork failed"};
    if (pid == 0) {
        // Close-on-exec drops this descriptor when the game starts, while the dup2 copies stay
        // open.
        const int out = ::open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (out >= 0) {
            dup2(out, STDOUT_FILENO);
            dup2(out, STDERR_FILENO);
        }
        setenv("LD_PRELOAD", run.shim.c_str(), 1);
        setenv("VAULTER_KILL_BEFORE_WRITE", std::to_string(killBeforeWrite).c_str(), 1);
        setenv("VAULTER_WRITE_COUNT_FILE", countFile.c_str(), 1);
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only if execv fails. _exit skips the exit handlers and stream buffers inherited
        // from the parent.
        _exit(127);
    }
    int status = 0;
    // A signal can interrupt the wait, which is then simply repeated.
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return {RunEnd::Failed, -1, 0, "waitpid failed"};
    }
    if (WIFSIGNALED(status)) {
        if (WTERMSIG(status) == SIGKILL) return {RunEnd::Killed, -1, 0, {}};
        return {RunEnd::Failed, -1, 0, "died of signal " + std::to_string(WTERMSIG(status)) + "; see " + logFile.string()};
    }
    // A nonzero exit code still counts as Exited as long as a count was written; the caller judges
    // the code.
    RunResult result{RunEnd::Exited, WEXITSTATUS(status), 0, {}};
    std::ifstream count(countFile);
    if (!(count >> result.writes)) {
        result.end = RunEnd::Failed;
        result.detail = "no write count (exit code " + std::to_string(result.exitCode) + "); see " + logFile.string();
    }
    return result;
}

void CopyDirectory(const fs::path& from, const fs::path& to) {
    // Cleared first, so no file from an earlier run survives in the copy.
    fs::remove_all(to);
    if (fs::exists(from)) {
        fs::copy(from, to, fs::copy_options::recursive);
    } else {
        fs::create_directories(to);
    }
}

}  // namespace crash_points
