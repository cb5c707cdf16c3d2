#pragma once
// The analytics SDK: logs a named event with named integer or text parameters, in order,
// to every attached sink. Events are numbered from 1 in each process run, so a seq of 1 in
// analytics.jsonl marks where a run began. Main thread only.
//
//   engine::Analytics::Instance().LogEvent("game_start", {{"id_player", 3}, {"mode_map", "Catch"}});
#include "platform/analytics/AnalyticsEvent.h"
#include "platform/analytics/AnalyticsSink.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Analytics {
public:
    // The SDK the game logs to; the front end attaches its sinks here.
    static Analytics& Instance();

    void AddSink(std::shared_ptr<AnalyticsSink> sink);
    void RemoveSink(const AnalyticsSink& sink);

    void LogEvent(std::string_view name, std::vector<AnalyticsParameter> parameters = {});
    // The single-parameter call; an empty name and value is a valid parameter and is kept.
    void LogEvent(std::string_view name, std::string_view parameterName, AnalyticsValue value);

private:
    std::int64_t lastSeq_ = 0;
    std::vector<std::shared_ptr<AnalyticsSink>> sinks_;
};

}  // namespace engine
