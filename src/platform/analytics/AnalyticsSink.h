#pragma once
// Where logged analytics events go.
#include "platform/analytics/AnalyticsEvent.h"

namespace engine {

class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void Record(const AnalyticsEvent& event) = 0;
};

}  // namespace engine
