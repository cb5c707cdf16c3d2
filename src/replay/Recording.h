#pragma once
// What a run depends on, as a recording holds it (docs/recording-format.md): the build, the
// options that shape the run, the saved store and remote values it started from, and each frame's
// time step with the input fed before it; closed by digests of what the run produced.
#include "platform/ads/AdFill.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/storage/SettingsStore.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace recording_format {
inline constexpr char kMagic[8] = {'V', 'A', 'U', 'L', 'T', 'R', 'E', 'C'};
inline constexpr std::uint64_t kVersion = 2;

enum class ChunkKind : std::uint8_t {
    Header = 'H',
    Store = 'S',
    Remote = 'C',
    Frames = 'F',
    Checkpoint = 'P',  // what the run had produced when the app went to the background
    End = 'E',
};

// Frame steps are kept in tenths of a millisecond where that is exact (a window's measured frames
// are rounded to it), otherwise as the float itself.
inline constexpr double kStepUnitsPerSecond = 10'000.0;
}  // namespace recording_format

struct RecordingHeader {
    std::string build;
    std::string commandLine;  // for people reading it: the replay takes what it needs from the fields
    std::uint64_t seed = 0;
    engine::LocalDateTime clock;  // the local clock at the start; it then runs on with the frames
    engine::AdFill adFill = engine::AdFill::Grant;
    bool headless = false;
    // The run fetched remote values from a server; their arrival is not kept, so it cannot be replayed.
    bool liveRemoteConfig = false;

    bool operator==(const RecordingHeader&) const = default;
};

struct ScreenSize {
    int width = 0;
    int height = 0;

    bool operator==(const ScreenSize&) const = default;
};

// One frame: the screen size and the events fed since the frame before, then its time step;
// followed by `count` - 1 more frames of the same step with nothing fed between them.
struct RecordedFrame {
    std::optional<ScreenSize> screen;  // when it changed
    std::vector<engine::InputEvent> events;
    float deltaSeconds = 0.0f;
    std::uint64_t count = 1;
    // The app slept this long in the background (a browser page hidden): the local clock moves on
    // by it as the app resumes.
    std::uint64_t sleptSeconds = 0;

    bool operator==(const RecordedFrame&) const = default;
};

// What a run produced: its analytics events and its saved store at the end.
struct RunDigest {
    std::uint64_t frames = 0;
    std::uint64_t analyticsEvents = 0;
    std::uint64_t analytics = 0;
    std::uint64_t store = 0;

    bool operator==(const RunDigest&) const = default;
};

struct Recording {
    RecordingHeader header;
    std::vector<engine::SettingsEntry> startStore;
    std::optional<std::string> remoteConfigFile;  // the saved remote values' file, when there was one
    std::vector<RecordedFrame> frames;
    RunDigest end;
    // The run was killed after going to the background: `frames` and `end` are those of its last
    // checkpoint, and what it did after that is lost.
    bool endsAtCheckpoint = false;
};

// The frame step a recording keeps exactly in its compact form: `seconds` rounded to the unit.
float RecordableFrameSeconds(double seconds);
