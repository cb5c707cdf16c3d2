#pragma once
// The frames of a recording in compact form: a frame whose step differs from the one before by a
// few tenths of a millisecond costs one byte, a run of equal steps a few bytes in all, and
// pointer positions are deltas in sixteenths of a pixel where that is exact. Each chunk of frames
// is coded on its own: the coder starts afresh for every chunk.
#include "replay/Recording.h"
#include "replay/RecordingBytes.h"

#include <string_view>
#include <vector>

class FrameEncoder {
public:
    // Kept for the next frame; events after the last frame of a run are never written.
    void Event(const engine::InputEvent& event) { pending_.events.push_back(event); }
    void Screen(const ScreenSize& size) { pending_.screen = size; }
    void Slept(std::uint64_t seconds) { pending_.sleptSeconds += seconds; }
    // Writes the frame (its screen size, events and step) into `out`.
    void Frame(float deltaSeconds, ByteWriter& out);
    // Ends a chunk: writes what is held back (a run of equal steps) and starts afresh.
    void EndChunk(ByteWriter& out);

private:
    bool holdsEvents() const { return !pending_.events.empty() || pending_.screen || pending_.sleptSeconds > 0; }
    void Position(float value, std::int64_t& previous, ByteWriter& out) const;
    void WriteRepeats(ByteWriter& out);

    RecordedFrame pending_;
    std::uint64_t repeats_ = 0;
    bool anyStep_ = false;
    float lastStep_ = 0.0f;
    std::int64_t lastUnits_ = 0;
    std::int64_t lastX_ = 0;
    std::int64_t lastY_ = 0;
};

// Appends one chunk's frames to `frames`; false when the bytes are no such chunk.
bool DecodeFrames(std::string_view bytes, std::vector<RecordedFrame>& frames);
