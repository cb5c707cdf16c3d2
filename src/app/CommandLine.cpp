#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

std::optional<int> ParseCommandLine(int argc, char** argv, AppOptions& o) {
    CLI::App app{"Vaulter: a chase-and-parkour runner. Steer with the joystick, grab the gems, outrun the chasers."};
    app.add_flag("--headless", o.headless, "No window; fixed frame time of 1/F s, as fast as possible");
    app.add_option("--data-dir", o.dataDir, "Where progress, remote config and analytics live "
                                            "(default $XDG_DATA_HOME/vaulter or ~/.local/share/vaulter)");
    app.add_option("--seed", o.seed, "Seed of the game's random numbers")->each([&](const std::string&) { o.seedGiven = true; });
    app.add_option("--fps", o.fps, "Frame rate of the headless clock")->check(CLI::Range(1.0f, 1000.0f));
    app.add_option("--frames", o.frames, "Run this many frames, then exit")->check(CLI::NonNegativeNumber);
    app.add_flag("--autoplay", o.autoplay, "A bot plays the game");
    app.add_option("--levels", o.levels, "With --autoplay: exit after this many level runs")->check(CLI::NonNegativeNumber);
    app.add_option("--remote-config", o.remoteConfigUrl, "URL of the remote configuration (JSON object of strings)");
    app.add_option("--ads", o.ads, "Local ad network fill")->check(CLI::IsMember({"grant", "none", "fail"}));
    app.add_option("--ad-app-key", o.adAppKey, "App key the ad SDK starts with (kept out of the log)")
        ->capture_default_str();
    app.add_option("--clock", o.clock, "Pretend the local time starts at YYYY-MM-DDTHH:MM:SS");
    app.add_option("--screenshot", o.screenshotPath, "Write a PNG of the frame at --screenshot-at, then exit");
    app.add_option("--screenshot-at", o.screenshotAt, "Seconds of game time for --screenshot")->check(CLI::NonNegativeNumber);
    app.add_option("--size", o.size, "Window size WxH");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }
    return std::nullopt;
}
