/*
 * Turns a running game into a file of chunks. Input events go to the encoder as they are heard,
 * BeforeFrame adds the frame's step to a buffer, and WriteFrames empties that buffer into one
 * Frames chunk. Checkpoint and Finish flush the buffer first, so the digest they write never
 * counts frames that were not yet handed to the writer.
 */
#include "replay/RunRecorder.h"

#include "platform/input/Input.h"
#include "platform/window/Screen.h"
#include "replay/RecordingChunks.h"

using recording_format::ChunkKind;

std::unique_ptr<RunRecorder> RunRecorder::Open(const std::filesystem::path& path, const RecordingStart& start,
                                         std::string* error) {
    auto writer = RecordingWriter::Create(path, error);
    if (!writer) return nullptr;
    if (!writer->Chunk(ChunkKind::Header, EncodeHeader(start.header)) ||
        !writer->Chunk(ChunkKind::Store, EncodeStore(start.store)) ||
        !writer->Chunk(ChunkKind::Remote, EncodeRemote(start.remoteConfigFile))) {
        *error = "cannot write the start of the recording " + path.string();
        return nullptr;
    }
    return std::unique_ptr<RunRecorder>(new RunRecorder(std::move(writer)));
}

RunRecorder::RunRecorder(std::unique_ptr<RecordingWriter> writer) : writer_(std::move(writer)) {
    // The listener holds a bare pointer to this recorder, so it must be removed before the
    // recorder dies; Finish and the destructor both do so.
    engine::Input::SetListener([this](const engine::InputEvent& event) { Heard(event); });
}

RunRecorder::~RunRecorder() { engine::Input::SetListener(nullptr); }

void RunRecorder::Heard(const engine::InputEvent& event) {
    encoder_.Event(event);
    // Only a request: the chunk is written by the next BeforeFrame, after its frame is added, or
    // sooner by Checkpoint or Finish.
    if (event.kind == engine::InputEventKind::Pause) writeSoon_ = true;
}

void RunRecorder::BeforeFrame(float deltaSeconds) {
    if (finished_) return;
    const ScreenSize screen{engine::Screen::width, engine::Screen::height};
    // screen_ starts empty, so the first frame always records a size; later ones do so only on a
    // change.
    if (screen_ != screen) encoder_.Screen(screen);
    screen_ = screen;
    encoder_.Frame(deltaSeconds, frames_);
    ++frameCount_;
    if (++framesInChunk_ >= kFramesPerChunk || writeSoon_) WriteFrames();
}

void RunRecorder::WriteFrames() {
    writeSoon_ = false;
    if (framesInChunk_ == 0) return;
    encoder_.EndChunk(frames_);
    writer_->Chunk(ChunkKind::Frames, frames_.bytes());
    frames_.Clear();
    framesInChunk_ = 0;
}

RunDigest RunRecorder::Produced(engine::SettingsStore& store) const {
    return {frameCount_, analytics_->events(), analytics_->digest(), StoreDigest(store.Entries())};
}

void RunRecorder::Checkpoint(engine::SettingsStore& store) {
    if (finished_) return;
    WriteFrames();
    writer_->Chunk(ChunkKind::Checkpoint, EncodeEnd(Produced(store)));
}

RunDigest RunRecorder::Finish(engine::SettingsStore& store) {
    WriteFrames();
    const RunDigest digest = Produced(store);
    // A second Finish writes no second End chunk, yet still returns a digest, taken from the store
    // as it is by then.
    if (!finished_) writer_->Chunk(ChunkKind::End, EncodeEnd(digest));
    finished_ = true;
    engine::Input::SetListener(nullptr);
    return digest;
}
