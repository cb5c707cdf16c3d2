/*
 * Packs frames into one-byte codes with operands and unpacks them again. A frame is written as its
 * screen size, sleep and events, then a step that closes it, so the decoder gathers the parts
 * until a step arrives. Both sides keep the same running values (last step in units, last x and
 * y), starting from zero in each chunk, so a chunk can only be read in order from its start. Equal
 * steps are held back as a count, so EndChunk must run before a chunk's bytes are complete.
 */
#include "replay/FrameCoder.h"

#include <bit>
#include <cmath>

namespace {

// Bytes 0x00..0x7F are a frame whose step is the last one plus a zigzag delta of -64..63 units.
constexpr std::uint8_t kStepInUnits = 0x80;   // + varint units
constexpr std::uint8_t kStepAsFloat = 0x81;   // + float
constexpr std::uint8_t kRepeatSteps = 0x82;   // + varint count of frames with the last step
constexpr std::uint8_t kPointerDown = 0x83;   // + position
constexpr std::uint8_t kPointerMove = 0x84;   // + position
constexpr std::uint8_t kPointerUp = 0x85;     // + position
constexpr std::uint8_t kBackKey = 0x86;
constexpr std::uint8_t kPause = 0x87;
constexpr std::uint8_t kResume = 0x88;
constexpr std::uint8_t kScreenSize = 0x89;    // + varint width, varint height
constexpr std::uint8_t kSlept = 0x8A;         // + varint seconds
// Zigzag coding puts small negative and positive numbers side by side: -1 becomes 1, 1 becomes 2
// and -64 becomes 127. The range -64..63 thus fills exactly the byte values below 0x80.
constexpr std::int64_t kSmallDelta = 64;
constexpr double kSixteenths = 16.0;
constexpr double kLargestSixteenths = 1e12;  // far past any screen; the deltas then stay in range
// Steps of this many units or more are written as raw floats.
constexpr std::int64_t kLargestUnits = std::int64_t{1} << 32;

// Encoder and decoder both convert through here, so a step the encoder found to be exact comes out
// of the decoder with the same bits.
float FromUnits(std::int64_t units) {
    return static_cast<float>(static_cast<double>(units) / recording_format::kStepUnitsPerSecond);
}

// Unlike ==, this tells -0.0 from 0.0 and finds a NaN equal to itself, which an exact replay of
// the input needs.
bool SameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

std::uint8_t EventCode(engine::InputEventKind kind) {
    using K = engine::InputEventKind;
    switch (kind) {
        case K::PointerDown: return kPointerDown;
        case K::PointerMove: return kPointerMove;
        case K::PointerUp: return kPointerUp;
        case K::BackKey: return kBackKey;
        case K::Pause: return kPause;
        case K::Resume: return kResume;
    }
    return kBackKey;
}

bool HasPosition(engine::InputEventKind kind) {
    return kind == engine::InputEventKind::PointerDown || kind == engine::InputEventKind::PointerMove ||
           kind == engine::InputEventKind::PointerUp;
}

}  // namespace

// Rounds to the nearest whole unit, so that Frame can write ordinary frame times in units instead
// of as raw floats.
float RecordableFrameSeconds(double seconds) {
    return FromUnits(std::llround(seconds * recording_format::kStepUnitsPerSecond));
}

// The lowest bit of the varint tells the two forms apart: 0 for a delta in sixteenths, 1 for a raw
// float that follows. For example, 10.5 is 168 sixteenths; after 160 the delta is 8, zigzag makes
// it 16, and the shift makes it 32.
void FrameEncoder::Position(float value, std::int64_t& previous, ByteWriter& out) const {
    const double scaled = static_cast<double>(value) * kSixteenths;
    if (std::isfinite(scaled) && std::abs(scaled) < kLargestSixteenths) {
        const std::int64_t sixteenths = std::llround(scaled);
        // Values off the grid fail here: 0.1 would come back as 0.125, and -0.0 would lose its
        // sign.
        if (SameBits(static_cast<float>(static_cast<double>(sixteenths) / kSixteenths), value)) {
            out.Varint(ZigZag(sixteenths - previous) << 1);
            previous = sixteenths;
            return;
        }
    }
    // `previous` stays as it was, just as in the decoder. Changing it on one side only would shift
    // the later deltas.
    out.Varint(1);
    out.Float(value);
}

// Must come before any other code is written, because the count refers to the last step already in
// the output.
void FrameEncoder::WriteRepeats(ByteWriter& out) {
    if (repeats_ == 0) return;
    out.Byte(kRepeatSteps);
    out.Varint(repeats_);
    repeats_ = 0;
}

void FrameEncoder::Frame(float deltaSeconds, ByteWriter& out) {
    // Of four equal frames the first is written and the other three are only counted. A frame with
    // events cannot join a run, since a repeat has no place for them, and the first frame of a
    // chunk is written out because anyStep_ is still false.
    if (anyStep_ && !holdsEvents() && SameBits(deltaSeconds, lastStep_)) {
        ++repeats_;
        return;
    }
    WriteRepeats(out);
    if (pending_.screen) {
        out.Byte(kScreenSize);
        out.Varint(static_cast<std::uint64_t>(pending_.screen->width));
        out.Varint(static_cast<std::uint64_t>(pending_.screen->height));
    }
    if (pending_.sleptSeconds > 0) {
        out.Byte(kSlept);
        out.Varint(pending_.sleptSeconds);
    }
    for (const engine::InputEvent& event : pending_.events) {
        out.Byte(EventCode(event.kind));
        if (!HasPosition(event.kind)) continue;
        // x comes before y, each as a delta from the last pointer position of whatever kind; the
        // decoder reads them in the same order.
        Position(event.position.x, lastX_, out);
        Position(event.position.y, lastY_, out);
    }
    pending_ = {};

    const std::int64_t units = std::llround(static_cast<double>(deltaSeconds) * recording_format::kStepUnitsPerSecond);
    // llround gives no meaningful result for a NaN or an infinity, so isfinite is asked before
    // `units` counts. A step that its units do not rebuild bit for bit goes out as a float and
    // leaves lastUnits_ alone.
    const bool inUnits = std::isfinite(deltaSeconds) && units >= 0 && units < kLargestUnits &&
                         SameBits(FromUnits(units), deltaSeconds);
    if (!inUnits) {
        out.Byte(kStepAsFloat);
        out.Float(deltaSeconds);
    } else if (const std::int64_t delta = units - lastUnits_; delta >= -kSmallDelta && delta < kSmallDelta) {
        // With 166 units before and 167 now, the delta of 1 is written as the single byte 2. The
        // first frame of a chunk is measured from 0.
        out.Byte(static_cast<std::uint8_t>(ZigZag(delta)));
        lastUnits_ = units;
    } else {
        out.Byte(kStepInUnits);
        out.Varint(static_cast<std::uint64_t>(units));
        lastUnits_ = units;
    }
    anyStep_ = true;
    lastStep_ = deltaSeconds;
}

// pending_ is kept, so anything fed since the last frame goes out with the first frame of the next
// chunk. lastStep_ needs no reset, as it is not read while anyStep_ is false.
void FrameEncoder::EndChunk(ByteWriter& out) {
    WriteRepeats(out);
    anyStep_ = false;
    lastUnits_ = lastX_ = lastY_ = 0;
}

namespace {

// Reads one chunk and appends to the caller's vector as it goes. When it fails, the frames decoded
// before the damage are still in that vector.
class FrameDecoder {
public:
    FrameDecoder(std::string_view bytes, std::vector<RecordedFrame>& frames) : in_(bytes), frames_(frames) {}

    bool Run() {
        while (!in_.atEnd() && !in_.failed()) {
            if (!Op(in_.Byte())) return false;
        }
        // A chunk ends with a frame: events are written with the frame they come before.
        return !in_.failed() && !holdsEvents();
    }

private:
    bool Op(std::uint8_t code) {
        if (code < kStepInUnits) {
            // Damaged deltas can take the sum below zero; Step then refuses the negative time.
            lastUnits_ += UnZigZag(code);
            return Step(FromUnits(lastUnits_));
        }
        switch (code) {
            case kStepInUnits: {
                const std::uint64_t units = in_.Varint();
                // Checked while still unsigned, so a huge value cannot turn negative in the cast
                // below.
                if (units >= kMostUnits) return false;
                lastUnits_ = static_cast<std::int64_t>(units);
                return Step(FromUnits(lastUnits_));
            }
            case kStepAsFloat: return Step(in_.Float());
            case kRepeatSteps: return Repeat(in_.Varint());
            case kPointerDown: return Pointer(engine::InputEventKind::PointerDown);
            case kPointerMove: return Pointer(engine::InputEventKind::PointerMove);
            case kPointerUp: return Pointer(engine::InputEventKind::PointerUp);
            case kBackKey: return Plain(engine::InputEventKind::BackKey);
            case kPause: return Plain(engine::InputEventKind::Pause);
            case kResume: return Plain(engine::InputEventKind::Resume);
            case kScreenSize: {
                const auto width = in_.Varint();
                const auto height = in_.Varint();
                if (width == 0 || height == 0 || width > 1u << 16 || height > 1u << 16) return false;
                pending_.screen = ScreenSize{static_cast<int>(width), static_cast<int>(height)};
                return true;
            }
            case kSlept: {
                const std::uint64_t seconds = in_.Varint();
                if (seconds == 0 || seconds > kMostSleptSeconds) return false;
                pending_.sleptSeconds += seconds;
                return true;
            }
            default: return false;
        }
    }

    // Closes a frame: all that was gathered since the previous step is stored together with this
    // one.
    bool Step(float seconds) {
        if (!std::isfinite(seconds) || seconds < 0.0f) return false;
        pending_.deltaSeconds = seconds;
        frames_.push_back(std::move(pending_));
        // Moving from pending_ does not clear its plain numbers or its optional screen size, so
        // without this reset they would show up again in the next frame.
        pending_ = {};
        anyStep_ = true;
        return true;
    }

    // Frames of the last step, with nothing fed between them.
    bool Repeat(std::uint64_t count) {
        if (!anyStep_ || count == 0 || count > kMostRepeats || holdsEvents()) return false;
        // A run stays one entry with a higher count, so even a very long one takes no more memory.
        frames_.back().count += count;
        return true;
    }

    bool Pointer(engine::InputEventKind kind) {
        float x = 0.0f;
        float y = 0.0f;
        if (!Position(lastX_, x) || !Position(lastY_, y)) return false;
        pending_.events.push_back({kind, {x, y}});
        return true;
    }

    bool Plain(engine::InputEventKind kind) {
        pending_.events.push_back({kind, {}});
        return true;
    }

    bool holdsEvents() const { return pending_.screen || !pending_.events.empty() || pending_.sleptSeconds > 0; }

    // Deltas that would leave the range the encoder writes are damage (and would overflow).
    bool Position(std::int64_t& previous, float& value) {
        const std::uint64_t code = in_.Varint();
        // Reverses the encoder's form: 32 has its low bit clear, halves to 16 and un-zigzags to 8,
        // which takes 160 to 168, or 10.5 pixels.
        if (code & 1) {
            value = in_.Float();
            return true;
        }
        const std::int64_t delta = UnZigZag(code >> 1);
        if (delta > kMostSixteenths || delta < -kMostSixteenths) return false;
        previous += delta;
        if (previous > kMostSixteenths || previous < -kMostSixteenths) return false;
        value = static_cast<float>(static_cast<double>(previous) / kSixteenths);
        return true;
    }

    // A year of frames at 1000 fps: more is a damaged count, not a recording.
    static constexpr std::uint64_t kMostRepeats = 1ull << 35;
    // Ten years asleep: more is damage, and the clock's seconds stay within an int.
    static constexpr std::uint64_t kMostSleptSeconds = 10ull * 366 * 24 * 3600;
    static constexpr auto kMostUnits = static_cast<std::uint64_t>(kLargestUnits);
    // Two positions the encoder accepts can lie on opposite sides of zero, each just under the
    // limit, so their delta can reach almost twice that limit.
    static constexpr auto kMostSixteenths = static_cast<std::int64_t>(2 * kLargestSixteenths);

    ByteReader in_;
    std::vector<RecordedFrame>& frames_;
    RecordedFrame pending_;
    bool anyStep_ = false;  // in this chunk: frames_.back() is its last frame
    std::int64_t lastUnits_ = 0;
    std::int64_t lastX_ = 0;
    std::int64_t lastY_ = 0;
};

}  // namespace

bool DecodeFrames(std::string_view bytes, std::vector<RecordedFrame>& frames) {
    return FrameDecoder(bytes, frames).Run();
}
