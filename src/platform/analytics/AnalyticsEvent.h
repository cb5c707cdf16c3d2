#pragma once
// One analytics event: a name and its parameters in the order they were sent.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// The back end takes 64-bit integer parameters; 32-bit game values widen losslessly.
using AnalyticsValue = std::variant<std::int64_t, std::string>;

struct AnalyticsParameter {
    std::string name;
    AnalyticsValue value;

    bool operator==(const AnalyticsParameter&) const = default;
};

struct AnalyticsEvent {
    std::int64_t seq = 0;  // 1 for the first event of a process run
    std::string name;
    std::vector<AnalyticsParameter> parameters;
};

}  // namespace engine
