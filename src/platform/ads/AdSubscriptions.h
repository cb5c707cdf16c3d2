#pragma once
// Subscriptions to one ad agent's events, held by their listener and ended with it.
// Ending them is safe after the agent itself is gone, and a copy starts empty, so a cloned
// listener subscribes for itself instead of ending the original's subscriptions.
#include "platform/ads/AdSdk.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class AdSubscriptions {
public:
    AdSubscriptions() = default;
    AdSubscriptions(const AdSubscriptions&) {}
    AdSubscriptions& operator=(const AdSubscriptions&) { return *this; }
    ~AdSubscriptions() { Clear(); }

    template <typename... Args>
    void Add(AdSdk& agent, AdEvent<Args...>& event, typename AdEvent<Args...>::Handler handler) {
        agent_ = agent.Lifetime();
        const AdSubscription token = event.Subscribe(std::move(handler));
        leave_.push_back([&event, token] { event.Unsubscribe(token); });
    }

    void Clear() {
        if (!agent_.expired()) {
            for (auto& leave : leave_) leave();
        }
        leave_.clear();
    }

private:
    std::weak_ptr<const void> agent_;
    std::vector<std::function<void()>> leave_;
};

}  // namespace engine
