#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

namespace {

constexpr const char* kRunLengthAndExitCodes =
    "Without --frames, and without --autoplay --levels N, the game runs until its window closes or\n"
    "Escape quits; headless, it runs until interrupted (Ctrl+C) and says so at its start.\n"
    "\n"
    "Exit codes: 0 done; 3 the data directory cannot hold the game's files; 4 no window or OpenGL ES 3\n"
    "context; 5 the screenshot could not be written; 100-127 the command line was not understood:\n"
    "104 a value of the wrong type, 105 a value out of range or not one of the choices, 107 an option\n"
    "without the one it needs, 108 options that exclude each other, 109 an unknown argument,\n"
    "114 an option without its value.";

}  // namespace

std::optional<int> ParseCommandLine(int argc, char** argv, AppOptions& o) {
    CLI::App app{"Vaulter: a chase-and-parkour runner. Steer with the joystick, grab the gems, outrun the chasers."};
    app.footer(kRunLengthAndExitCodes);
    CLI::Option* headless =
        app.add_flag("--headless", o.headless, "No window; fixed frame time of 1/F s, as fast as possible");
    app.add_option("--data-dir", o.dataDir, "Where progress, remote config and analytics live "
                                            "(default $XDG_DATA_HOME/vaulter or ~/.local/share/vaulter)");
    app.add_option("--seed", o.seed, "Seed of the game's random numbers")->each([&](const std::string&) { o.seedGiven = true; });
    app.add_option("--fps", o.fps, "Frame rate of the headless clock")->check(CLI::Range(1.0f, 1000.0f));
    app.add_option("--frames", o.frames, "Run this many frames, then exit; 0 (default): no limit")
        ->check(CLI::NonNegativeNumber);
    app.add_flag("--autoplay", o.autoplay, "A bot plays the game");
    app.add_option("--levels", o.levels, "With --autoplay: exit after this many level runs; 0 (default): no limit")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--remote-config", o.remoteConfigUrl, "URL of the remote configuration (JSON object of strings)");
    app.add_option("--ads", o.ads, "Local ad network fill")->check(CLI::IsMember({"grant", "none", "fail"}));
    app.add_option("--ad-app-key", o.adAppKey, "App key the ad SDK starts with (kept out of the log)")
        ->capture_default_str();
    app.add_option("--clock", o.clock, "Pretend the local time starts at YYYY-MM-DDTHH:MM:SS");
    CLI::Option* screenshot =
        app.add_option("--screenshot", o.screenshotPath, "Write a PNG of the frame at --screenshot-at, then exit")
            ->excludes(headless);
    app.add_option("--screenshot-at", o.screenshotAt, "Seconds of game time for --screenshot")
        ->check(CLI::NonNegativeNumber)
        ->needs(screenshot);
    app.add_option("--size", o.size, "Window size WxH");
    app.add_option("--pixel-ratio", o.pixelRatio,
                   "In a browser: the most device pixels per CSS pixel to draw (a phone's 2.6 costs 1.7 times 2's)")
        ->check(CLI::Range(0.5f, 4.0f))
        ->capture_default_str();
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }
    return std::nullopt;
}
