/*
 * Gives each event the next number and passes the same object to the sinks in the order they were
 * added; with none attached, the number is still used up.
 */
#include "platform/analytics/Analytics.h"

#include <utility>

namespace engine {

Analytics& Analytics::Instance() {
    static Analytics analytics;
    return analytics;
}

void Analytics::AddSink(std::shared_ptr<AnalyticsSink> sink) {
    if (sink) sinks_.push_back(std::move(sink));
}

void Analytics::RemoveSink(const AnalyticsSink& sink) {
    // Matches by address, so a sink added twice loses both entries.
    std::erase_if(sinks_, [&](const auto& attached) { return attached.get() == &sink; });
}

void Analytics::LogEvent(std::string_view name, std::vector<AnalyticsParameter> parameters) {
    const AnalyticsEvent event{++lastSeq_, std::string(name), std::move(parameters)};
    for (const auto& sink : sinks_) sink->Record(event);
}

void Analytics::LogEvent(std::string_view name, std::string_view parameterName, AnalyticsValue value) {
    LogEvent(name, {{std::string(parameterName), std::move(value)}});
}

}  // namespace engine
