#pragma once
// The on-disk form of one event: {"seq":N,"event":"name","params":{"p1":1,"p2":"text"}}.
#include "platform/analytics/AnalyticsEvent.h"

#include <string>

namespace engine {

// One line without its newline. Parameters keep their order; texts that are not valid
// UTF-8 get replacement characters rather than breaking the line.
std::string ToJsonLine(const AnalyticsEvent& event);

}  // namespace engine
