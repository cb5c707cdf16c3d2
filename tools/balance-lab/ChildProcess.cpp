/*
 * Starts a program with its output sent to files, waits for it and turns its wait status into a
 * ChildExit. RunChild registers the pid while the child lives, and AwaitChild either blocks or
 * polls the size of the stdout file to notice a stall. KillRunningChildren shares the mutex, the
 * pid set and the stop flag with RunChild, so it may come from another thread.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <mutex>
#include <set>
#include <thread>

extern char** environ;

namespace lab {

namespace {

// Guards both `running` and `stopping`.
std::mutex runningMutex;
std::set<pid_t> running;
bool stopping = false;  // once children are killed, no new one starts

constexpr int kStalled = -1;
constexpr auto kPollInterval = std::chrono::milliseconds(50);

// The child's wait status, or kStalled once it is killed for writing nothing for `stallTime`.
int AwaitChild(pid_t pid, const std::filesystem::path& stdoutFile, std::chrono::steady_clock::duration stallTime) {
    int status = 0;
    // Without a stall time there is nothing to poll, so the wait blocks; it is repeated when a
    // signal interrupts it.
    if (stallTime == std::chrono::steady_clock::duration::zero()) {
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        return status;
    }
    std::uintmax_t lastSize = 0;
    auto lastGrowth = std::chrono::steady_clock::now();
    while (true) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid || (done < 0 && errno != EINTR)) return status;
        std::error_code ec;
        const std::uintmax_t size = std::filesystem::file_size(stdoutFile, ec);
        const auto now = std::chrono::steady_clock::now();
        // A change in size restarts the stall clock. A size that can't be read counts as no
        // growth, and a file that stays empty is measured from the start of the wait.
        if (!ec && size != lastSize) {
            lastSize = size;
            lastGrowth = now;
        } else if (now - lastGrowth > stallTime) {
            kill(pid, SIGKILL);
            // A killed child must still be waited for, or it would stay behind as a zombie.
            while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
            return kStalled;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
}

}  // namespace

ChildExit RunChild(const std::vector<std::string>& argv, const std::filesystem::path& stdoutFile,
                   const std::filesystem::path& stderrFile, std::chrono::steady_clock::duration stallTime) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, stdoutFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Its own process group: a Ctrl+C reaches the lab, which then kills the children itself.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);

    // The pointers borrow the strings of `argv`, and the list must end in a null pointer. The
    // first entry is used as the program's path, with no search of PATH.
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);

    pid_t pid = 0;
    int spawned = 0;
    {
        // Spawning and registering happen under one lock: a kill coming between them would miss
        // the new child.
        const std::lock_guard lock(runningMutex);
        spawned = stopping ? ECANCELED : posix_spawn(&pid, args[0], &files, &attributes, args.data(), environ);
        if (spawned == 0) running.insert(pid);
    }
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    // A failed spawn and a refused one look alike to the caller: `started` stays false.
    if (spawned != 0) return {};

    const int status = AwaitChild(pid, stdoutFile, stallTime);
    const bool stalled = status == kStalled;
    {
        const std::lock_guard lock(runningMutex);
        running.erase(pid);
    }
    // Checked first, since kStalled is no wait status for the macros below to take apart.
    if (stalled) return {true, true, true, SIGKILL};
    if (WIFSIGNALED(status)) return {true, true, false, WTERMSIG(status)};
    return {true, false, false, WEXITSTATUS(status)};
}

// Only sends the signals; the threads inside RunChild reap the children and unregister them.
void KillRunningChildren() {
    const std::lock_guard lock(runningMutex);
    stopping = true;
    for (const pid_t pid : running) kill(pid, SIGKILL);
}

}  // namespace lab
