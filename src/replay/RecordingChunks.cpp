/*
 * Encodes and decodes the header, store, remote and closing payloads field by field, with no names
 * or tags, so each encoder and its decoder must keep the same order and types. Decoders fill their
 * output as they read, so after a false answer it may be half filled and must be dropped. Adding
 * or reordering a field changes the format.
 */
#include "replay/RecordingChunks.h"

#include "replay/RecordingBytes.h"

#include <variant>

namespace {

// These tags and flag bits are stored in files, so changing a value changes what existing
// recordings mean.
constexpr std::uint8_t kIntValue = 0;
constexpr std::uint8_t kFloatValue = 1;
constexpr std::uint8_t kHeadless = 1;
constexpr std::uint8_t kLiveRemoteConfig = 2;

// Leftover bytes count as a failure too, so a payload longer than its fields is refused.
bool Finished(const ByteReader& in) { return !in.failed() && in.atEnd(); }

}  // namespace

std::string EncodeHeader(const RecordingHeader& h) {
    ByteWriter out;
    out.Text(h.build);
    out.Text(h.commandLine);
    out.Varint(h.seed);
    for (const int field : {h.clock.year, h.clock.month, h.clock.day, h.clock.hour, h.clock.minute, h.clock.second}) {
        out.Signed(field);
    }
    // Written by name, so reordering the enum does not change what a recording says.
    out.Text(engine::AdFillName(h.adFill));
    out.Byte(static_cast<std::uint8_t>((h.headless ? kHeadless : 0) | (h.liveRemoteConfig ? kLiveRemoteConfig : 0)));
    return out.bytes();
}

bool DecodeHeader(std::string_view bytes, RecordingHeader& h) {
    ByteReader in(bytes);
    h.build = in.Text();
    h.commandLine = in.Text();
    h.seed = in.Varint();
    for (int* field : {&h.clock.year, &h.clock.month, &h.clock.day, &h.clock.hour, &h.clock.minute, &h.clock.second}) {
        *field = static_cast<int>(in.Signed());
    }
    const auto fill = engine::ParseAdFill(in.Text());
    const std::uint8_t flags = in.Byte();
    // An unknown flag bit is refused rather than ignored, since the run may have depended on it.
    if (!fill || (flags & ~(kHeadless | kLiveRemoteConfig)) != 0) return false;
    h.adFill = *fill;
    h.headless = (flags & kHeadless) != 0;
    h.liveRemoteConfig = (flags & kLiveRemoteConfig) != 0;
    return Finished(in);
}

std::string EncodeStore(const std::vector<engine::SettingsEntry>& entries) {
    ByteWriter out;
    out.Varint(entries.size());
    for (const engine::SettingsEntry& entry : entries) {
        out.Text(entry.key);
        if (const int* number = std::get_if<int>(&entry.value)) {
            out.Byte(kIntValue);
            out.Signed(*number);
        } else {
            out.Byte(kFloatValue);
            out.Float(std::get<float>(entry.value));
        }
    }
    return out.bytes();
}

bool DecodeStore(std::string_view bytes, std::vector<engine::SettingsEntry>& entries) {
    ByteReader in(bytes);
    const std::uint64_t count = in.Varint();
    // Every entry takes at least three bytes: a count past that is damage, not a store.
    if (count > bytes.size()) return false;
    // After a failed read the tag comes back as 0, which is kIntValue, so it is this condition
    // that ends the loop and Finished that refuses the payload.
    for (std::uint64_t i = 0; i < count && !in.failed(); ++i) {
        engine::SettingsEntry entry;
        entry.key = in.Text();
        switch (in.Byte()) {
            case kIntValue: entry.value = static_cast<int>(in.Signed()); break;
            case kFloatValue: entry.value = in.Float(); break;
            default: return false;
        }
        entries.push_back(std::move(entry));
    }
    return Finished(in);
}

// The leading byte tells no file (0) from an empty one (1, then a zero length).
std::string EncodeRemote(const std::optional<std::string>& file) {
    ByteWriter out;
    out.Byte(file ? 1 : 0);
    if (file) out.Text(*file);
    return out.bytes();
}

bool DecodeRemote(std::string_view bytes, std::optional<std::string>& file) {
    ByteReader in(bytes);
    const std::uint8_t present = in.Byte();
    if (present > 1) return false;
    if (present) file = in.Text();
    return Finished(in);
}

// Counts are usually small and go as varints; digests can use all 64 bits, where a varint may take
// ten bytes instead of eight. Checkpoint payloads are read with DecodeEnd too, so both kinds share
// this layout.
std::string EncodeEnd(const RunDigest& d) {
    ByteWriter out;
    out.Varint(d.frames);
    out.Varint(d.analyticsEvents);
    out.Fixed64(d.analytics);
    out.Fixed64(d.store);
    return out.bytes();
}

bool DecodeEnd(std::string_view bytes, RunDigest& d) {
    ByteReader in(bytes);
    d.frames = in.Varint();
    d.analyticsEvents = in.Varint();
    d.analytics = in.Fixed64();
    d.store = in.Fixed64();
    return Finished(in);
}
