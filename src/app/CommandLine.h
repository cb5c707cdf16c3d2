#pragma once
// The command line of the one binary.
#include "platform/device/Device.h"
#include "platform/window/WindowSize.h"
#include "services/AdAppKeys.h"

#include <cstdint>
#include <optional>
#include <string>

struct AppOptions {
    bool headless = false;
    std::string dataDir;  // empty: the platform default
    std::optional<std::uint64_t> seed;  // none: a fresh one per run
    float fps = 60.0f;
    int frames = 0;  // 0: run until quit
    bool autoplay = false;
    int levels = 0;
    std::string remoteConfigUrl;
    std::string ads = "grant";
    std::string adAppKey{AdAppKeys::kLocalNetwork};
    std::optional<engine::LocalDateTime> clock;  // none: the wall clock
    std::string screenshotPath;
    float screenshotAt = 0.0f;
    engine::WindowSize size;
    float pixelRatio = 2.0f;  // the most device pixels per CSS pixel a browser draws
    std::string recordPath;   // empty: the run is kept in <data-dir>/recordings/
    std::string replayPath;   // a recording to play back instead of a run
    float replaySpeed = 0.0f;  // 0: a replay runs headless, as fast as it can; else in a window at this pace
};

// Parses argv; on --help or an error prints to stdout/stderr and returns the exit code to use.
std::optional<int> ParseCommandLine(int argc, char** argv, AppOptions& options);
