/*
 * Turns analytics events into lines of a size-limited log file. Opening ends any partial last line
 * and measures the file; each recorded event is then serialised, may push the full file aside, and
 * is appended. The running byte count ties the steps together: rotation is decided by it and a
 * failed write is cut back to it, so it may grow only after a line is completely written.
 */
#include "platform/analytics/JsonlAnalyticsSink.h"

#include "platform/analytics/AnalyticsJsonLine.h"
#include "platform/log/Log.h"

#include <system_error>

namespace engine {

namespace {

// A run that died mid-write leaves a partial last line; new lines must not join it.
bool EndsInsideLine(const std::filesystem::path& path) {
    // Opening at the end makes tellg() the file size; a missing or empty file has no line to
    // finish.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in || in.tellg() <= 0) return false;
    in.seekg(-1, std::ios::end);
    return in.get() != '\n';
}

}  // namespace

std::shared_ptr<JsonlAnalyticsSink> JsonlAnalyticsSink::Open(const std::filesystem::path& dataDir,
                                                             std::uintmax_t maxFileBytes) {
    std::error_code ignored;
    std::filesystem::create_directories(dataDir, ignored);  // a failure shows in the open below
    auto path = dataDir / kFileName;
    const bool partialLastLine = EndsInsideLine(path);
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (!out) {
        Log::Info("Analytics: cannot open {} for appending; events are not saved to disk",
                  path.string());
        return nullptr;
    }
    // Written and flushed before the size is read, so the count includes it: a 120-byte file with
    // a partial last line starts at 121.
    if (partialLastLine) out << '\n' << std::flush;
    std::error_code noSize;
    const std::uintmax_t bytes = std::filesystem::file_size(path, noSize);
    return std::shared_ptr<JsonlAnalyticsSink>(
        new JsonlAnalyticsSink(std::move(path), std::move(out), noSize ? 0 : bytes, maxFileBytes));
}

JsonlAnalyticsSink::JsonlAnalyticsSink(std::filesystem::path path, std::ofstream out, std::uintmax_t bytes,
                                       std::uintmax_t maxFileBytes)
    : path_(std::move(path)), out_(std::move(out)), bytes_(bytes), maxFileBytes_(maxFileBytes) {}

void JsonlAnalyticsSink::Record(const AnalyticsEvent& event) {
    const std::string line = ToJsonLine(event) + '\n';
    RotateBefore(line.size());
    Append(line, event.seq);
}

void JsonlAnalyticsSink::RotateBefore(std::size_t lineBytes) {
    // With a limit of 1000 and 900 bytes present, a 100-byte line still fits and a 101-byte line
    // rotates.
    if (bytes_ == 0 || bytes_ + lineBytes <= maxFileBytes_) return;
    // Some platforms refuse to rename a file that is still open.
    out_.close();
    std::error_code error;
    std::filesystem::rename(path_, path_.parent_path() / kRotatedFileName, error);
    if (!error) {
        bytes_ = 0;
    } else if (!reportedRotateFailure_) {
        // Nothing is lost: the lines go on into the full file.
        Log::Info("Analytics: cannot move {} aside ({}); it grows past {} bytes", path_.string(), error.message(),
                  maxFileBytes_);
        reportedRotateFailure_ = true;
    }
    out_.open(path_, std::ios::binary | std::ios::app);
}

void JsonlAnalyticsSink::Append(const std::string& line, std::int64_t seq) {
    out_.write(line.data(), static_cast<std::streamsize>(line.size()));
    out_.flush();
    // Tested after the flush, because a full disk may show only when the buffer is written out.
    if (out_) {
        bytes_ += line.size();
        return;
    }
    DropCutLine();
    // Keep trying (the disk may free up) but say so only once.
    if (!reportedWriteFailure_) {
        Log::Info("Analytics: writing {} failed (event seq {}); events are lost until it works again",
                  path_.string(), seq);
        reportedWriteFailure_ = true;
    }
}

void JsonlAnalyticsSink::DropCutLine() {
    out_ = std::ofstream();
    std::error_code ignored;
    // The failed line was never counted, so bytes_ marks the end of the last whole line: 500 bytes
    // plus 30 of a cut line go back to 500.
    std::filesystem::resize_file(path_, bytes_, ignored);
    out_.open(path_, std::ios::binary | std::ios::app);
}

}  // namespace engine
