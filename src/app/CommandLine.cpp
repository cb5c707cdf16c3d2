/*
 * Turns argv into an AppOptions with CLI11. Each option is registered together with the field it
 * fills, and nothing is read until app.parse runs the stored callbacks, which write straight into
 * the caller's struct. Most options that take a value go through AddRead, whose reader from
 * OptionValues throws a CLI error for a bad text. Rules between options are declared on the
 * returned pointers, and the one that depends on two others is checked after parsing. Errors
 * thrown while parsing end as an exit code handed back to the caller.
 */
#include "app/CommandLine.h"

#include "app/OptionValues.h"

#include <CLI/CLI.hpp>

#include <limits>

namespace {

// Printed below the option list by --help. The codes from 100 up are CLI11's own, written out here
// by hand, so a rule that throws another kind of CLI error needs its number added.
constexpr const char* kRunLengthAndExitCodes =
    "Without --frames, and without --autoplay --levels N, the game runs until its window closes or\n"
    "Escape quits; headless, it runs until interrupted (Ctrl+C) and says so at its start.\n"
    "\n"
    "Exit codes: 0 done; 3 the data directory cannot hold the game's files; 4 no window or OpenGL ES 3\n"
    "context; 5 the screenshot could not be written; 6 another copy of the game is using the data\n"
    "directory; 7 the recording cannot be read or is no recording; 8 the recording is damaged or\n"
    "unfinished (cut short, chunks out of order or changed, no closing chunk); 9 the recording was made\n"
    "by another build (or format), or of a run that cannot be replayed; 10 the replay produced other\n"
    "analytics or another saved store than the recorded run; 11 the --record file cannot be written;\n"
    "100-127 the command line was not understood:\n"
    "104 a value of the wrong type, 105 a value out of range or not one of the choices, 107 an option\n"
    "without the one it needs, 108 options that exclude each other, 109 an unknown argument,\n"
    "114 an option without its value.";

constexpr int kMostCount = std::numeric_limits<int>::max();
// Game time is kept in float seconds, which stop advancing by a frame's time after a few days:
// a later screenshot would never be taken.
constexpr float kLatestScreenshotSeconds = 86'400.0f;

// An option whose text `read` (option name, text) turns into the value stored in `target`.
template <typename T, typename Read>
CLI::Option* AddRead(CLI::App& app, const std::string& name, T& target, Read read, const std::string& about,
                     const std::string& typeName) {
    // CLI11 keeps this callback and calls it during parse, after AddRead has returned, so name and
    // read are copied. Only target is held by reference and must live until parsing is over. If
    // read throws, the field keeps its old value.
    const auto store = [&target, name, read](const std::string& text) { target = read(name, text); };
    return app.add_option_function<std::string>(name, store, about)->type_name(typeName);
}

}  // namespace

std::optional<int> ParseCommandLine(int argc, char** argv, AppOptions& o) {
    CLI::App app{"Vaulter: a chase-and-parkour runner. Steer with the joystick, grab the gems, outrun the chasers."};
    app.footer(kRunLengthAndExitCodes);
    CLI::Option* headless =
        app.add_flag("--headless", o.headless, "No window; fixed frame time of 1/F s, as fast as possible");
    AddRead(app, "--data-dir", o.dataDir, ReadNonEmpty,
            "Where progress, remote config and analytics live (default $XDG_DATA_HOME/vaulter or "
            "~/.local/share/vaulter)",
            "DIR");
    // Without the option the callback does not run and o.seed stays empty, which
    // PlatformServices::Open answers with a random seed.
    AddRead(app, "--seed", o.seed, ReadSeed, "Seed of the game's random numbers", "N");
    // default_str only changes what --help prints. The 60 used when the option is absent is the
    // initial value in AppOptions, so the two must change together.
    AddRead(
        app, "--fps", o.fps, [](auto& name, auto& text) { return ReadNumber(name, text, 1.0f, 1000.0f); },
        "Frame rate of the headless clock", "F")
        ->default_str("60");
    AddRead(
        app, "--frames", o.frames, [](auto& name, auto& text) { return ReadWholeNumber(name, text, 0, kMostCount); },
        "Run this many frames, then exit; 0 (default): no limit", "N");
    app.add_flag("--autoplay", o.autoplay, "A bot plays the game");
    AddRead(
        app, "--levels", o.levels, [](auto& name, auto& text) { return ReadWholeNumber(name, text, 0, kMostCount); },
        "With --autoplay: exit after this many level runs; 0 (default): no limit", "N");
    AddRead(app, "--remote-config", o.remoteConfigUrl, ReadHttpUrl,
            "HTTP(S) URL of the remote configuration (JSON object of strings)", "URL");
    app.add_option("--ads", o.ads, "Local ad network fill")->check(CLI::IsMember({"grant", "none", "fail"}));
    app.add_option("--ad-app-key", o.adAppKey, "App key the ad SDK starts with (kept out of the log)")
        ->capture_default_str();
    AddRead(app, "--clock", o.clock, ReadClock, "Pretend the local time starts at YYYY-MM-DDTHH:MM:SS",
            "YYYY-MM-DDTHH:MM:SS");
    CLI::Option* screenshot =
        app.add_option("--screenshot", o.screenshotPath, "Write a PNG of the frame at --screenshot-at, then exit")
            ->excludes(headless);
    AddRead(
        app, "--screenshot-at", o.screenshotAt,
        [](auto& name, auto& text) { return ReadNumber(name, text, 0.0f, kLatestScreenshotSeconds); },
        "Seconds of game time for --screenshot", "S")
        ->needs(screenshot);
    AddRead(app, "--size", o.size, ReadWindowSize, "Window size WxH", "WxH")->default_str("540x960");
    AddRead(
        app, "--pixel-ratio", o.pixelRatio,
        [](auto& name, auto& text) { return ReadNumber(name, text, 0.5f, 4.0f); },
        "In a browser: the most device pixels per CSS pixel to draw (a phone's 2.6 costs 1.7 times 2's)", "R")
        ->default_str("2");
    CLI::Option* record = AddRead(app, "--record", o.recordPath, ReadNonEmpty,
                                  "Record this run into FILE (without it, the last runs are kept in "
                                  "<data-dir>/recordings/)",
                                  "FILE");
    CLI::Option* replay = AddRead(app, "--replay", o.replayPath, ReadNonEmpty,
                                  "Play a recording back headless, then check it gave the recorded analytics and "
                                  "saved store (exit codes below); the recording's own options are used",
                                  "FILE");
    // The lower bound of 0.05 keeps 0 from being typed, so replaySpeed is 0 exactly when the
    // option is absent. The screenshot check after parsing relies on that.
    AddRead(
        app, "--replay-speed", o.replaySpeed,
        [](auto& name, auto& text) { return ReadNumber(name, text, 0.05f, 100.0f); },
        "Watch the --replay in a window, at this many times the recorded pace", "X")
        ->needs(replay)
        ->excludes(headless);
    // A replay's run is the recording's: its seed, clock, ads, store and input.
    for (CLI::Option* runOption : {record, headless, app.get_option("--data-dir"), app.get_option("--seed"),
                                   app.get_option("--frames"), app.get_option("--autoplay"),
                                   app.get_option("--levels"), app.get_option("--remote-config"),
                                   app.get_option("--ads"), app.get_option("--clock")}) {
        // get_option throws for a name that is not registered, so this loop has to come after the
        // options it lists.
        replay->excludes(runOption);
    }
    try {
        app.parse(argc, argv);
        // A replay draws only in a window.
        if (!o.replayPath.empty() && !o.screenshotPath.empty() && o.replaySpeed == 0.0f) {
            // The rule binds --screenshot only when --replay is given too, which a plain needs()
            // cannot say. For example, --replay run --screenshot a.png leaves replaySpeed at 0 and
            // exits with 107, while adding --replay-speed 1 passes.
            throw CLI::RequiresError("--screenshot", "--replay-speed");
        }
    } catch (const CLI::ParseError& e) {
        // --help arrives here too, as a ParseError with exit code 0, so a returned 0 still means
        // stop; only nullopt lets the game start.
        return app.exit(e);
    }
    return std::nullopt;
}
