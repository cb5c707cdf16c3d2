// A recording read back as written, and every kind of damage refused with its reason.
#include "replay/FrameCoder.h"
#include "replay/RecordingBytes.h"
#include "replay/RecordingChunks.h"
#include "replay/RecordingFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;
using engine::InputEvent;
using engine::InputEventKind;
using recording_format::ChunkKind;

namespace {

// Gives the tests a recording whose parts agree with each other, so that a test which alters one
// thing in its bytes sees only that one refused.
Recording Sample() {
    Recording r;
    r.header = {"abc123-dirty", "vaulter --seed 9", 9, {2027, 1, 4, 13, 59, 58}, engine::AdFill::None, false, false};
    r.startStore = {{"Diamond", 120}, {"Level", 3}, {"VolumeMusic", 0.75f}};
    r.remoteConfigFile = R"({"levels":""})";
    // A window's frames: jittery steps, a press, a drag at fractional and whole pixels, a release,
    // an hour in the background, a resized window, and a run of equal steps.
    r.frames = {
        {ScreenSize{540, 960}, {}, 0.0167f, 1},
        {std::nullopt, {{InputEventKind::PointerDown, {270.0f, 800.0f}}}, 0.0166f, 1},
        {std::nullopt, {{InputEventKind::PointerMove, {281.3f, 790.25f}}, {InputEventKind::PointerMove, {300.0f, -2.5f}}}, 0.0233f, 1},
        {std::nullopt, {{InputEventKind::PointerUp, {300.0f, 760.0f}}, {InputEventKind::BackKey, {}}}, 1.0f / 60.0f, 1},
        {ScreenSize{1080, 1920}, {{InputEventKind::Pause, {}}, {InputEventKind::Resume, {}}}, 0.25f, 40, 3600},
    };
    // The first number is the frame total and has to match the frames above: 1 + 1 + 1 + 1 + 40 =
    // 44.
    r.end = {44, 17, 0x1122334455667788ull, 0x99aabbccddeeff00ull};
    return r;
}

// Writes `r` as the recorder does, one frame chunk per frame so there are chunks to reorder.
std::string Bytes(const Recording& r, const fs::path& path) {
    std::string error;
    {
        // The inner scope destroys the writer before the file is read back below.
        auto writer = RecordingWriter::Create(path, &error);
        EXPECT_TRUE(writer) << error;
        writer->Chunk(ChunkKind::Header, EncodeHeader(r.header));
        writer->Chunk(ChunkKind::Store, EncodeStore(r.startStore));
        writer->Chunk(ChunkKind::Remote, EncodeRemote(r.remoteConfigFile));
        for (const RecordedFrame& frame : r.frames) {
            // A fresh encoder for each chunk, so no coding state carries over from one chunk to
            // the next.
            FrameEncoder encoder;
            ByteWriter out;
            if (frame.screen) encoder.Screen(*frame.screen);
            encoder.Slept(frame.sleptSeconds);
            for (const InputEvent& event : frame.events) encoder.Event(event);
            // The encoder is told of each frame singly and has to merge equal steps itself: the 40
            // calls for the last sample frame read back as one entry with a count of 40.
            for (std::uint64_t i = 0; i < frame.count; ++i) encoder.Frame(frame.deltaSeconds, out);
            // EndChunk still writes to `out`, so it must come before the bytes are taken.
            encoder.EndChunk(out);
            writer->Chunk(ChunkKind::Frames, out.bytes());
        }
        writer->Chunk(ChunkKind::End, EncodeEnd(r.end));
    }
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class RecordingFileTest : public ::testing::Test {
protected:
    // Tests write to the same path again and again; removing it also gives the missing-file test a
    // path where nothing exists.
    void TearDown() override { fs::remove(path); }
    fs::path path = fs::temp_directory_path() / ("vaulter-recording-" + std::to_string(::getpid()) + ".vrec");
};

// Where chunk `index` starts, walking the chunk heads.
std::size_t ChunkStart(const std::string& bytes, int index) {
    std::size_t at = 9;  // the mark and a one-byte version
    for (int i = 0; i < index; ++i) {
        ByteReader head(std::string_view(bytes).substr(at));
        head.Byte();
        head.Varint();
        const std::uint64_t length = head.Varint();
        // The head holds two varints and so varies in size; its offset after reading them is that
        // size. The payload length and the four bytes closing the chunk complete the step.
        at += head.offset() + length + 4;
    }
    return at;
}

}  // namespace

TEST_F(RecordingFileTest, ReadsBackWhatWasWritten) {
    const Recording written = Sample();
    const RecordingRead read = ParseRecording(Bytes(written, path));
    ASSERT_TRUE(read.recording) << read.reason;
    EXPECT_EQ(read.recording->header, written.header);
    EXPECT_EQ(read.recording->startStore, written.startStore);
    EXPECT_EQ(read.recording->remoteConfigFile, written.remoteConfigFile);
    EXPECT_EQ(read.recording->frames, written.frames);
    EXPECT_EQ(read.recording->end, written.end);
}

TEST_F(RecordingFileTest, EqualStepsAndWholePixelsCostLittle) {
    FrameEncoder encoder;
    ByteWriter out;
    for (int i = 0; i < 3600; ++i) encoder.Frame(1.0f / 60.0f, out);  // a minute headless: one run
    EXPECT_LT(out.bytes().size(), 10u);
    // Only the output is cleared. The encoder carries on from the headless run, so anything it
    // still held of that run counts against the next limit.
    out.Clear();
    for (int i = 0; i < 600; ++i) {  // ten seconds of a window's jittery frames and a dragging mouse
        encoder.Event({InputEventKind::PointerMove, {static_cast<float>(200 + i % 7), static_cast<float>(700 - i % 5)}});
        // The step cycles through three lengths, 0.4 ms apart, so neighbouring frames never match
        // and no run can form. The limit below allows fewer than five bytes a frame on average,
        // pointer move included.
        encoder.Frame(RecordableFrameSeconds(1.0 / 60.0 + 0.0004 * (i % 3)), out);
    }
    EXPECT_LT(out.bytes().size(), 600u * 5);
}

TEST_F(RecordingFileTest, DamageIsRefusedWithItsReason) {
    const std::string good = Bytes(Sample(), path);
    // In the sample's file, chunks 0 to 2 are header, store and remote, 3 to 7 hold one frame
    // entry each, and 8 is the closing chunk.
    const std::size_t frames = ChunkStart(good, 3);
    const std::size_t secondFrames = ChunkStart(good, 4);
    const std::size_t end = ChunkStart(good, 8);
    std::string flipped = good;
    flipped[frames + 6] = static_cast<char>(flipped[frames + 6] ^ 0x04);
    // Both chunks are moved whole, with their own bytes intact, so a checksum over each one cannot
    // reveal the swap; the order has to be checked as well.
    std::string swapped = good.substr(0, frames) + good.substr(secondFrames, ChunkStart(good, 5) - secondFrames) +
                          good.substr(frames, secondFrames - frames) + good.substr(ChunkStart(good, 5));
    std::string version = good;
    // The mark VAULTREC takes bytes 0 to 7, which puts the version at index 8.
    version[8] = 3;
    // Checksummed, so no accident: a repeat before any step, and a pointer sent past any screen.
    const auto withFrames = [&](std::string payload) {
        // The payload passes through the real writer, so its checksum is right and only decoding
        // can refuse it. No remote chunk is written, which makes the frames chunk number 2 in the
        // expected reasons.
        Recording r = Sample();
        std::string error;
        {
            auto writer = RecordingWriter::Create(path, &error);
            writer->Chunk(ChunkKind::Header, EncodeHeader(r.header));
            writer->Chunk(ChunkKind::Store, EncodeStore(r.startStore));
            writer->Chunk(ChunkKind::Frames, payload);
        }
        std::ifstream in(path, std::ios::binary);
        return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    };
    ByteWriter farAway;
    for (int i = 0; i < 4; ++i) {
        farAway.Byte(0x84);
        // Each value fits on its own: ZigZag turns 2^61 into 2^62, and the shift makes it 2^63,
        // still within 64 unsigned bits. Four moves of 2^61 add up to 2^63, one more than a signed
        // 64-bit integer can hold.
        farAway.Varint(ZigZag(std::int64_t{1} << 61) << 1);
        farAway.Varint(0);
    }
    farAway.Byte(0);
    struct Case {
        const char* what;
        std::string bytes;
        RecordingFault fault;
        const char* reason;
    };
    // Where a cut falls decides the fault: inside the mark it is no recording at all, inside a
    // chunk it is damage, and exactly before the closing chunk it is an unfinished run whose 44
    // frames are still counted.
    const Case cases[] = {
        {"not a recording", "PNG\x89 whatever", RecordingFault::NotARecording, "not a Vaulter recording"},
        {"a later format", version, RecordingFault::OtherFormat, "format version 3; this build reads version 2"},
        {"cut inside the mark", good.substr(0, 5), RecordingFault::NotARecording, "no VAULTREC mark"},
        {"cut inside a chunk", good.substr(0, frames + 3), RecordingFault::Damaged, "cut short in chunk 3"},
        {"cut inside the closing chunk", good.substr(0, good.size() - 1), RecordingFault::Damaged, "cut short in chunk 8"},
        {"cut between chunks", good.substr(0, end), RecordingFault::Unfinished, "no closing chunk after 44 frames"},
        {"a flipped bit", flipped, RecordingFault::Damaged, "chunk 3 (at byte"},
        {"two chunks swapped", swapped, RecordingFault::Damaged, "chunks out of order: chunk 3"},
        {"bytes after the end", good + "x", RecordingFault::Damaged, "bytes after its closing chunk"},
        {"a repeat of no step", withFrames("\x82\x05"), RecordingFault::Damaged, "chunk 2 (frames) does not decode"},
        {"a pointer past any screen", withFrames(farAway.bytes()), RecordingFault::Damaged, "chunk 2 (frames) does not decode"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RecordingRead read = ParseRecording(c.bytes);
        EXPECT_FALSE(read.recording);
        EXPECT_EQ(read.fault, c.fault);
        // Matched as a part of the reason, since the full text may hold details such as byte
        // positions that the table leaves out.
        EXPECT_NE(read.reason.find(c.reason), std::string::npos) << read.reason;
    }
    // The table only pins down which chunk was refused; this pins down why.
    EXPECT_NE(ParseRecording(flipped).reason.find("checksum does not match"), std::string::npos);
}

// A page is killed while hidden, after its checkpoint: the frames before it, and what they
// produced, are what a replay is checked against; the frames after it are lost.
TEST_F(RecordingFileTest, AKilledRunIsReadUpToItsLastCheckpoint) {
    const Recording r = Sample();
    // Writes a run that never gets its closing chunk. The checkpoint follows the second frame and
    // so is chunk 5, after header, store, remote and two frame chunks; three more frame chunks
    // come after it. The parameter is the frame count the checkpoint claims.
    const auto killed = [&](std::uint64_t checkpointFrames) {
        std::string error;
        {
            auto writer = RecordingWriter::Create(path, &error);
            writer->Chunk(ChunkKind::Header, EncodeHeader(r.header));
            writer->Chunk(ChunkKind::Store, EncodeStore(r.startStore));
            writer->Chunk(ChunkKind::Remote, EncodeRemote(r.remoteConfigFile));
            for (std::size_t i = 0; i < r.frames.size(); ++i) {
                FrameEncoder encoder;
                ByteWriter out;
                // Called once per entry whatever its count, so exactly two frames precede the
                // checkpoint.
                encoder.Frame(r.frames[i].deltaSeconds, out);
                encoder.EndChunk(out);
                writer->Chunk(ChunkKind::Frames, out.bytes());
                if (i == 1) writer->Chunk(ChunkKind::Checkpoint, EncodeEnd({checkpointFrames, 2, 0xabcull, 0xdefull}));
            }
        }
        return ReadRecording(path);
    };
    const RecordingRead read = killed(2);
    ASSERT_TRUE(read.recording) << read.reason;
    EXPECT_TRUE(read.recording->endsAtCheckpoint);
    EXPECT_EQ(read.recording->frames.size(), 2u);
    // The checkpoint's digest stands in for that of the closing chunk, and the three later frames
    // are dropped.
    EXPECT_EQ(read.recording->end, (RunDigest{2, 2, 0xabcull, 0xdefull}));

    // A checkpoint claiming three frames after only two is refused, even though its checksum is
    // right.
    const RecordingRead miscounted = killed(3);
    EXPECT_EQ(miscounted.fault, RecordingFault::Damaged);
    EXPECT_NE(miscounted.reason.find("chunk 5 (checkpoint) does not decode"), std::string::npos) << miscounted.reason;
}

TEST_F(RecordingFileTest, AMissingFileIsUnreadable) {
    // Nothing has written to the path in this test, and the reason must name the file that could
    // not be read.
    const RecordingRead read = ReadRecording(path);
    EXPECT_EQ(read.fault, RecordingFault::Unreadable);
    EXPECT_NE(read.reason.find(path.string()), std::string::npos);
}
