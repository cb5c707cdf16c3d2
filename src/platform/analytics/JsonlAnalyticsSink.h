#pragma once
// Appends one JSON line per event to <dataDir>/analytics.jsonl, flushed at once so a crash
// loses nothing already logged. The file holds whole lines only: an event whose line cannot be
// written in full is left out.
#include "platform/analytics/AnalyticsSink.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

namespace engine {

class JsonlAnalyticsSink final : public AnalyticsSink {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    // Null, with one log line, when the file cannot be opened for appending.
    static std::shared_ptr<JsonlAnalyticsSink> Open(const std::filesystem::path& dataDir);

    void Record(const AnalyticsEvent& event) override;

    const std::filesystem::path& Path() const { return path_; }

private:
    JsonlAnalyticsSink(std::filesystem::path path, std::ofstream out);
    void DropCutLine(std::optional<std::uintmax_t> wholeLines);

    std::filesystem::path path_;
    std::ofstream out_;
    bool reportedWriteFailure_ = false;
};

}  // namespace engine
