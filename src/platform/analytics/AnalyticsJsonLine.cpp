/*
 * Writes an event as compact JSON with its keys in insertion order.
 */
#include "platform/analytics/AnalyticsJsonLine.h"

#include <nlohmann/json.hpp>

namespace engine {

std::string ToJsonLine(const AnalyticsEvent& event) {
    auto params = nlohmann::ordered_json::object();
    for (const auto& parameter : event.parameters) {
        // A repeated name keeps its first place but takes the last value: a=1, b=2, a=3 gives a=3,
        // b=2.
        std::visit([&](const auto& value) { params[parameter.name] = value; }, parameter.value);
    }
    const nlohmann::ordered_json line = {{"seq", event.seq}, {"event", event.name}, {"params", params}};
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace engine
