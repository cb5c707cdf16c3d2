#include "platform/animation/EventCrossing.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

std::vector<int> CrossedEvents(const std::vector<AnimationEvent>& events, const PlayWindow& window, bool loop) {
    std::vector<std::pair<double, int>> met;  // (playhead time, event index)
    for (size_t i = 0; i < events.size(); ++i) {
        const double phase = events[i].normalizedTime;
        // The first occurrence at or after the window's start (after it, unless the start counts).
        double at = loop ? std::ceil(window.from - phase) + phase : phase;
        if (at < window.from || (at == window.from && !window.includeFrom)) {
            if (!loop) continue;
            at += 1;
        }
        if (at <= window.to) met.emplace_back(at, static_cast<int>(i));
    }
    std::stable_sort(met.begin(), met.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> order;
    order.reserve(met.size());
    for (const auto& entry : met) order.push_back(entry.second);
    return order;
}

}  // namespace engine
