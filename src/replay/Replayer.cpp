/*
 * Rebuilds a run from a recording and gathers what it produces. Replay sets up the services from
 * the recorded start, starts the game, then for each entry applies the screen size, delivers the
 * events and steps the frames. The analytics sink collects events along the way, and the store is
 * digested once the world is gone. WhyNotReplayable is for the caller to ask first, as Replay does
 * not check it; DescribeDifference words the comparison afterwards.
 */
#include "replay/Replayer.h"

#include "data/SavedValueRanges.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/remote/RemoteConfigFile.h"
#include "platform/scene/World.h"
#include "platform/storage/MemorySettingsStore.h"
#include "platform/ui/UiSystem.h"
#include "platform/window/Screen.h"
#include "replay/RunDigests.h"
#include "replay/RunFrames.h"
#include "run/RunServices.h"
#include "scenes/GameScenes.h"

#include <fmt/format.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <utility>
#include <variant>

namespace fs = std::filesystem;

namespace {

// The replay's own data folder for the remote values it starts from: the player's stays untouched.
class ScratchFolder {
public:
    ScratchFolder() {
        static std::atomic<int> counter{0};
        // The process id keeps replays in different processes apart, the counter those within one
        // process.
        path_ = fs::temp_directory_path() / fmt::format("vaulter-replay-{}-{}", ::getpid(), counter++);
        // Process ids get reused, so a folder left by a killed process may still be here with its
        // old file.
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~ScratchFolder() {
        // The overload with an error code does not throw on a failed removal, which in a
        // destructor would end the program.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

std::unique_ptr<engine::SettingsStore> StoreOf(const std::vector<engine::SettingsEntry>& entries) {
    auto store = std::make_unique<engine::MemorySettingsStore>();
    for (const engine::SettingsEntry& entry : entries) {
        if (const int* number = std::get_if<int>(&entry.value)) {
            store->SetInt(entry.key, *number);
        } else {
            store->SetFloat(entry.key, std::get<float>(entry.value));
        }
    }
    return store;
}

RunOptions OptionsOf(const Recording& recording, const fs::path& remoteDir) {
    RunOptions options;
    options.store = StoreOf(recording.startStore);
    options.seed = recording.header.seed;
    options.clock = recording.header.clock;
    options.clockRunning = false;
    options.adFill = recording.header.adFill;
    options.remoteConfigDir = remoteDir;
    return options;
}

void Deliver(const engine::InputEvent& event, engine::World& world) {
    using K = engine::InputEventKind;
    switch (event.kind) {
        case K::PointerDown: engine::Input::PointerDown(event.position); break;
        case K::PointerMove: engine::Input::PointerMove(event.position); break;
        case K::PointerUp: engine::Input::PointerUp(event.position); break;
        case K::BackKey: engine::Input::BackKey(); break;
        case K::Pause: world.SetApplicationPaused(true); break;
        case K::Resume: world.SetApplicationPaused(false); break;
    }
}

// The clock moves on by the time slept just before the app resumed, as the run's did.
void DeliverEvents(const RecordedFrame& frame, engine::World& world) {
    std::uint64_t slept = frame.sleptSeconds;
    // exchange zeroes the time slept, so it is added once even if the frame holds several resumes.
    // With 90 seconds slept and the events Pause, Resume, the clock moves by 90 between the two.
    const auto wake = [&slept] {
        if (slept > 0) engine::Device::AdvanceClock(static_cast<int>(std::exchange(slept, 0)));
    };
    for (const engine::InputEvent& event : frame.events) {
        if (event.kind == engine::InputEventKind::Resume) wake();
        Deliver(event, world);
    }
    // Covers a frame that slept without a Resume among its events; otherwise slept is already zero
    // and this does nothing.
    wake();
}

}  // namespace

ReplayOutcome Replay(const Recording& recording, ReplayWatcher* watcher) {
    // Declared before the services so that it is destroyed after them: the folder they were given
    // lasts as long as they do.
    ScratchFolder remoteDir;
    if (recording.remoteConfigFile) {
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before the services are built.
        std::ofstream(remoteDir.path() / engine::RemoteConfigFile::kFileName, std::ios::binary)
            << *recording.remoteConfigFile;
    }
    RunServices run(OptionsOf(recording, remoteDir.path()));
    ClampSavedValues(run.store());
    const auto analytics = std::make_shared<AnalyticsDigestSink>();
    // Added before the game starts, so events sent while it starts are counted too.
    run.AddAnalyticsSink(analytics);

    ReplayOutcome outcome;
    {
        // The inner scope destroys the world before the digests are taken, so anything it saves or
        // reports while going is included.
        engine::World world;
        StartGame(world);
        world.Frame(0.0f);
        // A window opens after this first frame, which no run draws.
        if (watcher) watcher->Began(world);
        // Created after the opening frame, which therefore stays out of the frame count.
        RunFrames frames(world);
        for (const RecordedFrame& frame : recording.frames) {
            // The new size is set before the events, matching the order in which the entry was
            // recorded.
            if (frame.screen) {
                engine::Screen::width = frame.screen->width;
                engine::Screen::height = frame.screen->height;
            }
            DeliverEvents(frame, world);
            // Events are delivered once per entry, then the step repeats: a count of 3 means one
            // delivery and three steps.
            for (std::uint64_t i = 0; i < frame.count && !outcome.stopped; ++i) {
                frames.Step(frame.deltaSeconds);
                // A window's run lays its UI out for the screen when it draws: a replay that does not
                // draw does the same, or taps would land elsewhere than they did.
                if (!recording.header.headless) engine::UiSystem::For(world).SetScreenSize(engine::Screen::width, engine::Screen::height);
                // The frame at which the watcher stops has already run and is counted. The digests
                // then cover only part of the recording, so a caller should look at stopped before
                // comparing them.
                outcome.stopped = watcher && !watcher->Frame(world);
            }
            if (outcome.stopped) break;
        }
        outcome.produced.frames = frames.count();
        // Called inside the scope, while the world still exists.
        if (watcher) watcher->Ending();
    }
    outcome.produced.analyticsEvents = analytics->events();
    outcome.produced.analytics = analytics->digest();
    outcome.produced.store = StoreDigest(run.store().Entries());
    return outcome;
}

std::string WhyNotReplayable(const RecordingHeader& header, const std::string& build) {
    if (header.build != build) return fmt::format("made by build {}; this is build {}", header.build, build);
    if (header.liveRemoteConfig) {
        return "the run fetched its remote configuration from a server, whose answers a recording does not keep";
    }
    return {};
}

std::string DescribeDifference(const RunDigest& recorded, const RunDigest& replayed) {
    std::string differences;
    const auto add = [&differences](const std::string& text) {
        differences += (differences.empty() ? "" : "; ") + text;
    };
    if (recorded.frames != replayed.frames) add(fmt::format("{} frames recorded, {} replayed", recorded.frames, replayed.frames));
    // The event count and digest are reported as one difference, since another number of events
    // normally changes the digest as well.
    if (recorded.analyticsEvents != replayed.analyticsEvents || recorded.analytics != replayed.analytics) {
        add(fmt::format("analytics differ ({} events recorded, digest {:016x}; {} replayed, digest {:016x})",
                        recorded.analyticsEvents, recorded.analytics, replayed.analyticsEvents, replayed.analytics));
    }
    if (recorded.store != replayed.store) {
        add(fmt::format("saved store differs (digest {:016x} recorded, {:016x} replayed)", recorded.store, replayed.store));
    }
    return differences;
}
