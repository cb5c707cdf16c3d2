#pragma once
// Keeps every recorded event in memory, for tests and tools that inspect what was sent.
#include "platform/analytics/AnalyticsSink.h"

#include <vector>

namespace engine {

class MemoryAnalyticsSink final : public AnalyticsSink {
public:
    void Record(const AnalyticsEvent& event) override { events_.push_back(event); }

    const std::vector<AnalyticsEvent>& Events() const { return events_; }
    void Clear() { events_.clear(); }

private:
    std::vector<AnalyticsEvent> events_;
};

}  // namespace engine
