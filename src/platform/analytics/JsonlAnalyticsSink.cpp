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
    out_ << ToJsonLine(event) << '\n';
    out_.flush();
    if (out_) return;
    // Keep trying (the disk may free up) but say so only once.
    if (!reportedWriteFailure_) {
        Log::Info("Analytics: writing {} failed (event seq {}); later events may be lost",
                  path_.string(), event.seq);
        reportedWriteFailure_ = true;
    }
    out_.clear();
}

}  // namespace engine
