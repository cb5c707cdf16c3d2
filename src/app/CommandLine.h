#pragma once
// The command line of the one binary.
#include "services/AdAppKeys.h"

#include <optional>
#include <string>

struct AppOptions {
    bool headless = false;
    std::string dataDir;  // empty: the platform default
    unsigned long long seed = 0;
    bool seedGiven = false;
    float fps = 60.0f;
    int frames = 0;  // 0: run until quit
    bool autoplay = false;
    int levels = 0;
    std::string remoteConfigUrl;
    std::string ads = "grant";
    std::string adAppKey{AdAppKeys::kLocalNetwork};
    std::string clock;  // YYYY-MM-DDTHH:MM:SS
    std::string screenshotPath;
    float screenshotAt = 0.0f;
    std::string size = "540x960";
    float pixelRatio = 2.0f;  // the most device pixels per CSS pixel a browser draws
};

// Parses argv; on --help or an error prints to stdout/stderr and returns the exit code to use.
std::optional<int> ParseCommandLine(int argc, char** argv, AppOptions& options);
