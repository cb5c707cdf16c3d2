#pragma once
// Appends one JSON line per event to <dataDir>/analytics.jsonl, flushed at once so a crash
// loses nothing already logged. A line that would take the file past its size limit first moves
// the file to analytics.jsonl.1 (replacing the one before), so the two files stay bounded.
// The file holds whole lines only: an event whose line cannot be written in full is left out.
#include "platform/analytics/AnalyticsSink.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace engine {

class JsonlAnalyticsSink final : public AnalyticsSink {
public:
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr const char* kRotatedFileName = "analytics.jsonl.1";
    // About a thousand levels of events.
    static constexpr std::uintmax_t kMaxFileBytes = 1024 * 1024;

    // Null, with one log line, when the file cannot be opened for appending.
    static std::shared_ptr<JsonlAnalyticsSink> Open(const std::filesystem::path& dataDir,
                                                    std::uintmax_t maxFileBytes = kMaxFileBytes);

    void Record(const AnalyticsEvent& event) override;

    const std::filesystem::path& Path() const { return path_; }

private:
    JsonlAnalyticsSink(std::filesystem::path path, std::ofstream out, std::uintmax_t bytes,
                       std::uintmax_t maxFileBytes);

    // Starts a fresh file when `lineBytes` more would pass the limit; a file holding nothing yet
    // takes any line.
    void RotateBefore(std::size_t lineBytes);
    // The whole line in one write, so a line is never split between two writes.
    void Append(const std::string& line, std::int64_t seq);
    // A write cut short (a full disk) leaves part of the line in the file and the rest in the
    // stream's buffer, which a later flush would add: the buffer goes with the stream, and the
    // file is cut back to its whole lines.
    void DropCutLine();

    std::filesystem::path path_;
    std::ofstream out_;
    std::uintmax_t bytes_;  // in the current file, all of them whole lines
    std::uintmax_t maxFileBytes_;
    bool reportedWriteFailure_ = false;
    bool reportedRotateFailure_ = false;
};

}  // namespace engine
