/*
 * Parses the options, then either replays a recording or opens the services, starts recording,
 * builds the game's world and runs it headless or in a window. The runner's exit code becomes the
 * program's, once the recording is closed.
 */
#include "app/CommandLine.h"
#include "app/HeadlessRunner.h"
#include "app/PlatformServices.h"
#include "app/ReplayRunner.h"
#include "app/RunRecording.h"
#include "app/WindowRunner.h"
#include "bot/Autoplay.h"
#include "platform/log/Log.h"
#include "platform/scene/World.h"
#include "scenes/GameScenes.h"

#include <cstdio>

namespace {
constexpr int kExitDataDirectory = 3;
constexpr int kExitDataDirectoryInUse = 6;
constexpr int kExitRecordUnwritable = 11;

void StartAutoplayIfAsked(const AppOptions& options) {
    if (!options.autoplay) {
        if (options.levels > 0) engine::Log::Info("vaulter: --levels only counts autoplayed runs; add --autoplay");
        return;
    }
    StartAutoplay(options.levels, [](const std::string& line) {
        // Line and newline go out in one write and are flushed at once, so a reader on a pipe sees
        // each line as it comes.
        const std::string withEnd = line + "\n";
        std::fwrite(withEnd.data(), 1, withEnd.size(), stdout);
        std::fflush(stdout);
    });
}
}  // namespace

int main(int argc, char** argv) {
    AppOptions options;
    if (auto exitCode = ParseCommandLine(argc, argv, options)) return *exitCode;
    // Returns before PlatformServices is opened, so a replay does not take its data directory
    // lock.
    if (!options.replayPath.empty()) return RunReplay(options);

    std::string error;
    bool inUse = false;
    auto services = PlatformServices::Open(options, &error, &inUse);
    if (!services) {
        std::fprintf(stderr, "vaulter: %s\n", error.c_str());
        return inUse ? kExitDataDirectoryInUse : kExitDataDirectory;
    }

    std::unique_ptr<RunRecorder> recorder = StartRecording(options, JoinCommandLine(argc, argv), services->seed(),
                                                           services->dataDir(), services->run());
    // A missing recorder ends the program only when --record asked for a file; a kept recording
    // that cannot be made is no reason to stop.
    if (!recorder && !options.recordPath.empty()) {
        std::fprintf(stderr, "vaulter: cannot write the recording %s\n", options.recordPath.c_str());
        return kExitRecordUnwritable;
    }

    // Declared after the services and the recorder, so it is destroyed before them.
    engine::World world;
    StartGame(world);
    StartAutoplayIfAsked(options);
    world.Frame(0.0f);  // builds scene 0
    const int exitCode = options.headless ? RunHeadless(world, options, recorder.get())
                                          : RunWindowed(world, options, recorder.get());
    if (recorder) FinishRecording(*recorder, services->run().store());
    return exitCode;
}
