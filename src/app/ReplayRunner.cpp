/*
 * Reads a recording, refuses one whose header does not suit this build, plays it through Replay
 * and compares the digest produced with the one stored at the recording's end. A positive replay
 * speed adds a window watcher that draws and paces the frames; otherwise Replay gets a null
 * watcher. A replay stopped early is reported but not compared.
 */
#include "app/ReplayRunner.h"

#include "app/WindowParts.h"
#include "platform/render/Renderer.h"
#include "platform/scene/World.h"
#include "platform/time/Clock.h"
#include "platform/window/Screen.h"
#include "platform/window/Window.h"
#include "replay/BuildIdentity.h"
#include "replay/RecordingFile.h"
#include "replay/Replayer.h"

#include <fmt/format.h>

#include <cstdio>
#include <memory>
#include <optional>

namespace {

constexpr int kExitUnreadable = 7;
constexpr int kExitDamaged = 8;
constexpr int kExitNotReplayable = 9;
constexpr int kExitDiffers = 10;

// A file of another format shares exit code 9 with a header that RunReplay turns down; damaged and
// unfinished recordings share 8.
int ExitCodeOf(RecordingFault fault) {
    switch (fault) {
        case RecordingFault::Unreadable:
        case RecordingFault::NotARecording: return kExitUnreadable;
        case RecordingFault::OtherFormat: return kExitNotReplayable;
        case RecordingFault::Damaged:
        case RecordingFault::Unfinished: return kExitDamaged;
    }
    // Covers a value that no case matches. With no default label, a compiler can warn when a new
    // fault is added and not handled here.
    return kExitDamaged;
}

void Say(std::FILE* to, const std::string& line) { std::fputs(("vaulter: " + line + "\n").c_str(), to); }

// Shows the replay in a window at the asked pace, taking no input from it; takes the --screenshot
// at its moment of game time, as a played run does.
class WindowWatch final : public ReplayWatcher {
public:
    WindowWatch(std::unique_ptr<engine::Window> window, std::unique_ptr<engine::Renderer> renderer,
                const AppOptions& options)
        : window_(std::move(window)), renderer_(std::move(renderer)), options_(options) {}

    // The world is only handed over here, so the drawing cannot be made in the constructor. The
    // start time is the zero that Frame measures the pace from.
    void Began(engine::World& world) override {
        drawing_.emplace(world, *renderer_);
        start_ = engine::MonotonicSeconds();
    }
    bool Frame(engine::World& world) override {
        // Taken before Present, while the frame just drawn is still there to read. Returning false
        // stops the replay.
        if (!options_.screenshotPath.empty() && world.unscaledTimeSeconds() >= options_.screenshotAt) {
            screenshotExit_ = TakeScreenshot(*renderer_, options_.screenshotPath);
            return false;
        }
        window_->Present();
        if (!window_->DropEvents()) return false;
        // At speed 2, a frame at 3 s of game time is due 1.5 s after the start. Counting from the
        // start rather than from the last frame lets the replay catch up after a slow one.
        const double due = start_ + world.unscaledTimeSeconds() / options_.replaySpeed;
        engine::SleepFor(due - engine::MonotonicSeconds());
        return true;
    }
    // The watcher outlives the call to Replay, so the drawing, whose destructor unhooks itself
    // from the world, has to go here.
    void Ending() override { drawing_.reset(); }

    std::optional<int> screenshotExit() const { return screenshotExit_; }

private:
    std::unique_ptr<engine::Window> window_;
    // Declared after the window, so it is destroyed before it.
    std::unique_ptr<engine::Renderer> renderer_;
    // Held by reference: the options must outlive the watcher, as RunReplay's parameter does.
    const AppOptions& options_;
    std::optional<SceneDrawing> drawing_;
    double start_ = 0.0;
    std::optional<int> screenshotExit_;
};

}  // namespace

int RunReplay(const AppOptions& options) {
    RecordingRead read = ReadRecording(options.replayPath);
    if (!read.recording) {
        Say(stderr, fmt::format("cannot replay {}: {}", options.replayPath, read.reason));
        return ExitCodeOf(read.fault);
    }
    const Recording& recording = *read.recording;
    if (const std::string why = WhyNotReplayable(recording.header, BuildIdentity()); !why.empty()) {
        Say(stderr, fmt::format("cannot replay {}: {}", options.replayPath, why));
        return kExitNotReplayable;
    }

    std::optional<WindowWatch> watch;
    if (options.replaySpeed > 0.0f) {
        std::string error;
        auto window = engine::Window::Open({options.size}, &error);
        auto renderer = window ? engine::Renderer::Create(&error) : nullptr;
        // One test covers both failures, since without a window the renderer is null too.
        if (!renderer) {
            Say(stderr, error);
            return kExitNoWindow;
        }
        watch.emplace(std::move(window), std::move(renderer), options);
    }
    const ReplayOutcome outcome = Replay(recording, watch ? &*watch : nullptr);
    if (outcome.stopped) {
        Say(stdout, fmt::format("replay of {} stopped at frame {} of {}; not checked", options.replayPath,
                                outcome.produced.frames, recording.end.frames));
        // A stop for the screenshot gives its exit code, 0 or 5; a stop without one gives 0.
        return watch->screenshotExit().value_or(0);
    }
    if (const std::string difference = DescribeDifference(recording.end, outcome.produced); !difference.empty()) {
        Say(stderr, fmt::format("the replay of {} differs from its run: {}", options.replayPath, difference));
        return kExitDiffers;
    }
    Say(stdout, fmt::format("replay of {} matches its run{}: {} frames, {} analytics events (digest {:016x}), saved "
                            "store digest {:016x}",
                            options.replayPath,
                            recording.endsAtCheckpoint ? " up to its last stop in the background, where the recording ends" : "",
                            outcome.produced.frames, outcome.produced.analyticsEvents, outcome.produced.analytics,
                            outcome.produced.store));
    return 0;
}
