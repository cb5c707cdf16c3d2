/*
 * Writes a recording chunk by chunk and reads one back whole. The writer puts down the mark and
 * version first, then frames each payload with its kind, index, length and checksum. The parser
 * goes through the same layout in order: NextChunk checks a chunk's framing, Take decodes it into
 * the Recording, and Run settles how the file ended. The parser keeps a running frame count, which
 * checkpoints and the closing chunk must match. The first problem found ends the reading with a
 * fault and a reason.
 */
#include "replay/RecordingFile.h"

#include "platform/log/Log.h"
#include "replay/FrameCoder.h"
#include "replay/RecordingBytes.h"
#include "replay/RecordingChunks.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <utility>

namespace {

using recording_format::ChunkKind;

// The length is given explicitly because kMagic has no terminating zero.
std::string_view Magic() { return {recording_format::kMagic, sizeof recording_format::kMagic}; }

}  // namespace

// Opening with "wb" empties a file already at this path. The mark and version are written here, so
// a writer handed out always has them in its file.
std::unique_ptr<RecordingWriter> RecordingWriter::Create(const std::filesystem::path& path, std::string* error) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        *error = fmt::format("cannot write the recording {}: {}", path.string(), std::strerror(errno));
        return nullptr;
    }
    // The constructor is private, so make_unique cannot reach it. From here on the writer owns the
    // file, and the failure return below closes it.
    std::unique_ptr<RecordingWriter> writer(new RecordingWriter(file, path));
    ByteWriter start;
    start.Varint(recording_format::kVersion);
    if (!writer->Write(std::string(Magic()) + start.bytes())) {
        *error = fmt::format("cannot write the recording {}", path.string());
        return nullptr;
    }
    return writer;
}

RecordingWriter::~RecordingWriter() { std::fclose(file_); }

bool RecordingWriter::Write(std::string_view bytes) {
    // Once a write has failed nothing more is written: a later chunk would land after a gap or a
    // partial one.
    if (failed_) return false;
    // fwrite may only fill the stdio buffer, so a full disk can show up first in the flush; both
    // must succeed.
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size() || std::fflush(file_) != 0) {
        failed_ = true;
        engine::Log::Info("recording: could not write {} ({}); it ends with the chunks before", path_.string(),
                          std::strerror(errno));
    }
    return !failed_;
}

bool RecordingWriter::Chunk(ChunkKind kind, std::string_view payload) {
    ByteWriter chunk;
    chunk.Byte(static_cast<std::uint8_t>(kind));
    chunk.Varint(nextIndex_++);
    chunk.Varint(payload.size());
    std::string bytes = chunk.bytes();
    bytes.append(payload);
    // The checksum covers the kind, index and length as well as the payload, so a flipped bit in
    // the framing is caught too. It must be computed before its own four bytes are added.
    ByteWriter crc;
    crc.Fixed32(Crc32(bytes));
    return Write(bytes + crc.bytes());
}

namespace {

// Good for a single Run: the offset, the seen flags and the frame count start at zero and are not
// reset. It reads through a view, so the bytes must outlive it.
class Parser {
public:
    explicit Parser(std::string_view bytes) : bytes_(bytes) {}

    RecordingRead Run() {
        if (!bytes_.starts_with(Magic())) return Refuse(RecordingFault::NotARecording, "not a Vaulter recording (no VAULTREC mark at its start)");
        ByteReader version(bytes_.substr(Magic().size()));
        const std::uint64_t v = version.Varint();
        if (version.failed()) return Refuse(RecordingFault::Damaged, "cut short before its format version");
        // Checked before any chunk is read, as another version may lay out its chunks differently.
        if (v != recording_format::kVersion) {
            return Refuse(RecordingFault::OtherFormat,
                          fmt::format("format version {}; this build reads version {}", v, recording_format::kVersion));
        }
        // The version's own length is counted in: version 2 takes one byte after the eight of the
        // mark, so chunks start at byte 9.
        at_ = Magic().size() + version.offset();
        Recording recording;
        bool ended = false;
        for (std::uint64_t index = 0; at_ < bytes_.size(); ++index) {
            if (ended) return Refuse(RecordingFault::Damaged, fmt::format("bytes after its closing chunk (at byte {})", at_));
            ChunkKind kind{};
            std::string_view payload;
            if (auto fault = NextChunk(index, kind, payload)) return *fault;
            if (!Take(index, kind, payload, recording)) {
                return Refuse(RecordingFault::Damaged, fmt::format("chunk {} ({}) does not decode", index, KindName(kind)));
            }
            // Only a store or remote chunk gets this far as the first one; Take has already
            // refused the other kinds for want of a store.
            if (index == 0 && kind != ChunkKind::Header) return Refuse(RecordingFault::Damaged, "its first chunk is not the header");
            ended = kind == ChunkKind::End;
        }
        // Reached without a header only when no chunk follows the version, since any other first
        // chunk was refused in the loop.
        if (!sawHeader_) return Refuse(RecordingFault::Damaged, "cut short before its header");
        // Frames after the last checkpoint are dropped, because its digest covers only what came
        // before. The frame count goes back with them, or the comparison below would fail. A
        // closing chunk takes precedence over any checkpoint.
        if (!ended && checkpoint_) {
            // A page or a phone app killed in the background: check the replay as far as it went.
            recording.frames.resize(checkpoint_->framesHeld);
            recording.end = checkpoint_->digest;
            recording.endsAtCheckpoint = true;
            framesSeen_ = checkpoint_->digest.frames;
        } else if (!ended) {
            return Refuse(RecordingFault::Unfinished,
                          fmt::format("no closing chunk after {} frames: the run stopped without ending (a crash or "
                                      "a kill), so there is nothing to check a replay against",
                                      framesSeen_));
        }
        if (recording.end.frames != framesSeen_) {
            return Refuse(RecordingFault::Damaged, fmt::format("its closing chunk counts {} frames, its chunks hold {}",
                                                               recording.end.frames, framesSeen_));
        }
        RecordingRead read;
        read.recording = std::move(recording);
        return read;
    }

private:
    static RecordingRead Refuse(RecordingFault fault, std::string reason) { return {std::nullopt, fault, std::move(reason)}; }

    static std::string KindName(ChunkKind kind) {
        switch (kind) {
            case ChunkKind::Header: return "header";
            case ChunkKind::Store: return "saved store";
            case ChunkKind::Remote: return "remote values";
            case ChunkKind::Frames: return "frames";
            case ChunkKind::Checkpoint: return "checkpoint";
            case ChunkKind::End: return "closing";
        }
        return fmt::format("unknown kind 0x{:02x}", static_cast<unsigned>(kind));
    }

    // Checks one chunk and moves at_ past it; a value returned is the refusal, nullopt means
    // success. The payload is a view into the file's bytes, not a copy.
    std::optional<RecordingRead> NextChunk(std::uint64_t index, ChunkKind& kind, std::string_view& payload) {
        const std::size_t start = at_;
        ByteReader head(bytes_.substr(start));
        kind = static_cast<ChunkKind>(head.Byte());
        const std::uint64_t number = head.Varint();
        const std::uint64_t length = head.Varint();
        const std::size_t left = bytes_.size() - start;
        // Testing length > left first keeps left - length from wrapping. The rest must hold the
        // chunk's head and the four checksum bytes: with 20 bytes left and a 3-byte head, a length
        // of 13 fits exactly and 14 is refused.
        if (head.failed() || length > left || left - length < head.offset() + 4) {
            return Refuse(RecordingFault::Damaged, fmt::format("cut short in chunk {} (at byte {})", index, start));
        }
        const std::size_t body = start + head.offset();
        ByteReader crc(bytes_.substr(body + length, 4));
        if (crc.Fixed32() != Crc32(bytes_.substr(start, head.offset() + length))) {
            return Refuse(RecordingFault::Damaged,
                          fmt::format("chunk {} (at byte {}) is damaged: its checksum does not match", index, start));
        }
        // Compared only after the checksum matched, so a wrong number here means a missing,
        // repeated or moved chunk rather than a damaged number.
        if (number != index) {
            return Refuse(RecordingFault::Damaged,
                          fmt::format("chunks out of order: chunk {} (at byte {}) says it is chunk {}", index, start, number));
        }
        payload = bytes_.substr(body, length);
        at_ = body + length + 4;
        return std::nullopt;
    }

    // The header comes first, the saved store and remote values once each, then frames.
    bool Take(std::uint64_t index, ChunkKind kind, std::string_view payload, Recording& r) {
        switch (kind) {
            case ChunkKind::Header:
                if (index != 0) return false;
                sawHeader_ = true;
                return DecodeHeader(payload, r.header);
            // exchange marks the chunk as seen and answers whether it already was, so a second one
            // is refused before it can add to the first one's entries.
            case ChunkKind::Store: return !std::exchange(sawStore_, true) && DecodeStore(payload, r.startStore);
            case ChunkKind::Remote: return !std::exchange(sawRemote_, true) && DecodeRemote(payload, r.remoteConfigFile);
            case ChunkKind::Frames: {
                // Only the entries this chunk added are counted. Each may stand for several
                // frames: entries with counts 1 and 5 add 6 to framesSeen_.
                const std::size_t before = r.frames.size();
                if (!sawStore_ || !DecodeFrames(payload, r.frames)) return false;
                for (std::size_t i = before; i < r.frames.size(); ++i) framesSeen_ += r.frames[i].count;
                return true;
            }
            case ChunkKind::Checkpoint: {
                Checkpoint checkpoint{{}, r.frames.size()};
                // The digest's frame count must equal the frames read so far, which ties the
                // checkpoint to its place in the file.
                if (!sawStore_ || !DecodeEnd(payload, checkpoint.digest) || checkpoint.digest.frames != framesSeen_) return false;
                checkpoint_ = checkpoint;
                return true;
            }
            case ChunkKind::End: return sawStore_ && DecodeEnd(payload, r.end);
        }
        // Reached for a kind outside the enum, which is refused rather than skipped.
        return false;
    }

    std::string_view bytes_;
    std::size_t at_ = 0;
    bool sawHeader_ = false;
    bool sawStore_ = false;
    bool sawRemote_ = false;
    std::uint64_t framesSeen_ = 0;
    // The last checkpoint: what the run had produced, and how many of the frames before it.
    struct Checkpoint {
        RunDigest digest;
        // Counts entries of Recording::frames, not frames run, since one entry can repeat;
        // digest.frames holds the latter.
        std::size_t framesHeld = 0;
    };
    std::optional<Checkpoint> checkpoint_;
};

}  // namespace

RecordingRead ParseRecording(std::string_view bytes) { return Parser(bytes).Run(); }

RecordingRead ReadRecording(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {std::nullopt, RecordingFault::Unreadable, fmt::format("cannot read {}: {}", path.string(), std::strerror(errno))};
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return {std::nullopt, RecordingFault::Unreadable, fmt::format("cannot read {}", path.string())};
    return ParseRecording(bytes);
}
