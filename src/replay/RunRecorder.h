#pragma once
// Records the run in progress as it goes (RecordingFile.h): its start when opened, then every
// frame's step with the input fed before it, in chunks of a few seconds of play (and at once when
// the app goes to the background, where a phone may kill it); Finish closes it with the digests of
// what the run produced.
#include "replay/FrameCoder.h"
#include "replay/RecordingFile.h"
#include "replay/RunDigests.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct RecordingStart {
    RecordingHeader header;
    std::vector<engine::SettingsEntry> store;
    std::optional<std::string> remoteConfigFile;
};

class RunRecorder {
public:
    // Frames per chunk: about four seconds of play at 60 frames a second.
    static constexpr int kFramesPerChunk = 256;

    // Writes the start and listens to Input from now on; null, with *error set, when the file
    // cannot be written. The run adds analytics() to its sinks.
    static std::unique_ptr<RunRecorder> Open(const std::filesystem::path& path, const RecordingStart& start,
                                          std::string* error);
    ~RunRecorder();
    RunRecorder(const RunRecorder&) = delete;
    RunRecorder& operator=(const RunRecorder&) = delete;

    const std::shared_ptr<AnalyticsDigestSink>& analytics() const { return analytics_; }
    // Before each of the run's frames, with the step the frame runs.
    void BeforeFrame(float deltaSeconds);
    // The app goes to the background, where it may be killed: writes the frames so far and what
    // they produced, which a replay of a recording that stops here is checked against.
    void Checkpoint(engine::SettingsStore& store);
    // The app slept this long in the background; the local clock moves on by it as it resumes.
    void Slept(std::uint64_t seconds) { encoder_.Slept(seconds); }
    // Writes the closing chunk with what the run produced; later frames are not recorded.
    RunDigest Finish(engine::SettingsStore& store);
    const std::filesystem::path& path() const { return writer_->path(); }

private:
    explicit RunRecorder(std::unique_ptr<RecordingWriter> writer);
    void Heard(const engine::InputEvent& event);
    void WriteFrames();
    RunDigest Produced(engine::SettingsStore& store) const;

    std::unique_ptr<RecordingWriter> writer_;
    std::shared_ptr<AnalyticsDigestSink> analytics_ = std::make_shared<AnalyticsDigestSink>();
    FrameEncoder encoder_;
    ByteWriter frames_;
    std::optional<ScreenSize> screen_;
    std::uint64_t frameCount_ = 0;
    int framesInChunk_ = 0;
    bool writeSoon_ = false;
    bool finished_ = false;
};
