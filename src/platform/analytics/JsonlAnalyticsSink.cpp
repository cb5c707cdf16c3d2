#include "platform/analytics/JsonlAnalyticsSink.h"

#include "platform/analytics/AnalyticsJsonLine.h"
#include "platform/log/Log.h"

#include <system_error>

namespace engine {

namespace {

// A run that died mid-write leaves a partial last line; new lines must not join it.
bool EndsInsideLine(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in || in.tellg() <= 0) return false;
    in.seekg(-1, std::ios::end);
    return in.get() != '\n';
}

}  // namespace

std::shared_ptr<JsonlAnalyticsSink> JsonlAnalyticsSink::Open(const std::filesystem::path& dataDir) {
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
    if (partialLastLine) out << '\n';
    return std::shared_ptr<JsonlAnalyticsSink>(new JsonlAnalyticsSink(std::move(path), std::move(out)));
}

JsonlAnalyticsSink::JsonlAnalyticsSink(std::filesystem::path path, std::ofstream out)
    : path_(std::move(path)), out_(std::move(out)) {}

void JsonlAnalyticsSink::Record(const AnalyticsEvent& event) {
    std::error_code sizeUnknown;
    const std::uintmax_t wholeLines = std::filesystem::file_size(path_, sizeUnknown);
    out_ << ToJsonLine(event) << '\n';
    out_.flush();
    if (out_) return;
    DropCutLine(sizeUnknown ? std::optional<std::uintmax_t>() : wholeLines);
    // Keep trying (the disk may free up) but say so only once.
    if (!reportedWriteFailure_) {
        Log::Info("Analytics: writing {} failed (event seq {}); events are lost until it works again",
                  path_.string(), event.seq);
        reportedWriteFailure_ = true;
    }
}

// A write cut short (a full disk) leaves part of the line in the file and the rest in the
// stream's buffer, which a later flush would add: the buffer is dropped with the stream, and the
// file cut back to its last whole line.
void JsonlAnalyticsSink::DropCutLine(std::optional<std::uintmax_t> wholeLines) {
    out_ = std::ofstream();
    std::error_code ignored;
    if (wholeLines) std::filesystem::resize_file(path_, *wholeLines, ignored);
    out_.open(path_, std::ios::binary | std::ios::app);
}

}  // namespace engine
