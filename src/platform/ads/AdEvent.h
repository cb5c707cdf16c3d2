#pragma once
// A list of subscribers to one ad event. Subscribe returns a token for Unsubscribe.
// A handler may unsubscribe itself or others while the event is being raised; subscribers
// added during a raise first hear the next one.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

class AdSdk;

struct AdSubscription {
    std::uint64_t id = 0;  // 0 is never issued
};

template <typename... Args>
class AdEvent {
public:
    using Handler = std::function<void(Args...)>;

    AdSubscription Subscribe(Handler handler) {
        const AdSubscription token{NextId()};
        handlers_.emplace_back(token.id, std::move(handler));
        return token;
    }

    void Unsubscribe(AdSubscription token) {
        std::erase_if(handlers_, [&](const auto& entry) { return entry.first == token.id; });
    }

private:
    friend class AdSdk;

    void Raise(const Args&... args) {
        const auto snapshot = handlers_;
        for (const auto& [id, handler] : snapshot) {
            if (IsSubscribed(id) && handler) handler(args...);
        }
    }

    bool IsSubscribed(std::uint64_t id) const {
        return std::any_of(handlers_.begin(), handlers_.end(),
                           [&](const auto& entry) { return entry.first == id; });
    }

    // Unique across all events, so a token handed to the wrong event removes nothing.
    static std::uint64_t NextId() {
        static std::atomic<std::uint64_t> next{1};
        return next++;
    }

    std::vector<std::pair<std::uint64_t, Handler>> handlers_;
};

}  // namespace engine
