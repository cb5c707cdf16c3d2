/*
 * Sends each line to the innermost live capture, or to stderr when there is none, under one mutex.
 * Captures are chained through previous_, so they must be destroyed in the reverse order of their
 * construction.
 */
#include "platform/log/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {

namespace {
std::mutex& LogMutex() {
    static std::mutex mutex;
    return mutex;
}
}  // namespace

Log::Capture*& Log::ActiveCapture() {
    static Capture* active = nullptr;
    return active;
}

void Log::Write(std::string_view line) {
    // Worker threads (remote fetch) may log too.
    std::lock_guard lock(LogMutex());
    if (Capture* capture = ActiveCapture()) {
        capture->lines_.emplace_back(line);
        return;
    }
    // A string_view need not end in a null, so the precision tells fprintf where to stop.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

Log::Capture::Capture() {
    std::lock_guard lock(LogMutex());
    previous_ = ActiveCapture();
    ActiveCapture() = this;
}

Log::Capture::~Capture() {
    std::lock_guard lock(LogMutex());
    ActiveCapture() = previous_;
}

bool Log::Capture::Contains(std::string_view fragment) const {
    std::lock_guard lock(LogMutex());
    for (const auto& line : lines_) {
        if (line.find(fragment) != std::string::npos) return true;
    }
    return false;
}

}  // namespace engine
