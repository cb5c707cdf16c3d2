#pragma once
// A recording on disk (docs/recording-format.md): a mark, the format version, then numbered
// chunks, each with its length and a CRC-32, so a file cut short, chunks out of order and flipped
// bits are each told apart and refused with their reason.
#include "replay/Recording.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// Writes chunks as the run goes, each flushed to the file once written: a crash keeps every
// chunk before it.
class RecordingWriter {
public:
    // Null, with *error set, when the file cannot be created.
    static std::unique_ptr<RecordingWriter> Create(const std::filesystem::path& path, std::string* error);
    ~RecordingWriter();
    RecordingWriter(const RecordingWriter&) = delete;
    RecordingWriter& operator=(const RecordingWriter&) = delete;

    // False once a write failed (logged once): the file then holds the chunks before it.
    bool Chunk(recording_format::ChunkKind kind, std::string_view payload);
    const std::filesystem::path& path() const { return path_; }

private:
    RecordingWriter(std::FILE* file, std::filesystem::path path) : file_(file), path_(std::move(path)) {}
    bool Write(std::string_view bytes);

    std::FILE* file_;
    std::filesystem::path path_;
    std::uint64_t nextIndex_ = 0;
    bool failed_ = false;
};

enum class RecordingFault {
    Unreadable,     // the file cannot be read
    NotARecording,  // no recording's mark at its start
    OtherFormat,    // a format version this build does not read
    Damaged,        // cut short, chunks out of order, a checksum that does not match, bytes that do not decode
    Unfinished,     // whole chunks but no closing one: the run stopped without ending (a crash, a kill)
};

struct RecordingRead {
    std::optional<Recording> recording;
    RecordingFault fault = RecordingFault::Damaged;
    std::string reason;  // why it was refused, for a person to read
};

RecordingRead ParseRecording(std::string_view bytes);
RecordingRead ReadRecording(const std::filesystem::path& path);
