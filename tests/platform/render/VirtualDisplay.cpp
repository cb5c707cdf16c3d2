/*
 * Starts Xvfb as a child process and learns its display number through a pipe. Start sets DISPLAY
 * only after the number has arrived, when the server is ready, and the destructor stops the
 * server, reaps it and puts DISPLAY back as it was.
 */
#include "platform/render/VirtualDisplay.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace render_test {

namespace {

constexpr int kStartTimeoutMs = 10000;

// Reads the display number Xvfb writes once it is ready, or -1.
int ReadDisplayNumber(int fd) {
    std::string text;
    char c = 0;
    pollfd waiting{fd, POLLIN, 0};
    while (poll(&waiting, 1, kStartTimeoutMs) > 0 && read(fd, &c, 1) == 1 && c != '\n') text += c;
    return text.empty() ? -1 : std::atoi(text.c_str());
}

}  // namespace

std::unique_ptr<VirtualDisplay> VirtualDisplay::Start(std::string* why) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        *why = "no pipe for Xvfb";
        return nullptr;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        close(pipeFds[0]);
        const std::string fd = std::to_string(pipeFds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        // Reached only if execlp fails; _exit keeps the child from running the parent's exit
        // handlers.
        _exit(127);
    }
    // With the parent's write end closed, the read ends as soon as Xvfb exits; otherwise it would
    // wait for the timeout.
    close(pipeFds[1]);
    const int display = pid > 0 ? ReadDisplayNumber(pipeFds[0]) : -1;
    close(pipeFds[0]);
    if (display < 0) {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
        *why = "Xvfb is not installed or did not start";
        return nullptr;
    }
    const char* previous = std::getenv("DISPLAY");
    std::unique_ptr<VirtualDisplay> server(new VirtualDisplay(pid, previous ? previous : "", previous != nullptr));
    // The old value is copied before this, as setenv may make the getenv pointer invalid. Display
    // 99 becomes ":99".
    setenv("DISPLAY", (":" + std::to_string(display)).c_str(), 1);
    return server;
}

VirtualDisplay::~VirtualDisplay() {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    if (hadDisplay_) {
        setenv("DISPLAY", previousDisplay_.c_str(), 1);
    } else {
        unsetenv("DISPLAY");
    }
}

}  // namespace render_test
