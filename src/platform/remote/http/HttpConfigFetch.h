#pragma once
// One blocking HTTP(S) GET of remote values, run on a worker thread.
#include "platform/remote/RemoteConfigTypes.h"

#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace httplib {
class Client;
}

namespace engine {

struct HttpTarget {
    std::string origin;  // scheme://host[:port]
    std::string path;    // path and query, at least "/"
};

// Accepts http:// and https:// URLs only.
std::optional<HttpTarget> SplitHttpUrl(std::string_view url);

struct FetchOutcome {
    enum class Kind { Fetched, Throttled, Failed };
    Kind kind = Kind::Failed;
    RemoteValues values;            // Fetched
    std::chrono::seconds retryAfter{};  // Throttled
    std::string error;              // Failed: a short reason for the log
};

// Lets the owner abort a fetch in flight from another thread.
class FetchCancel {
public:
    void Cancel();
    bool Canceled() const;
    // The fetch registers its client while it runs; false when already canceled.
    bool Attach(httplib::Client* client);
    void Detach();

private:
    mutable std::mutex mutex_;
    httplib::Client* client_ = nullptr;
    bool canceled_ = false;
};

FetchOutcome RunHttpFetch(const HttpTarget& target, const RemoteConfigOptions& options, FetchCancel& cancel);

}  // namespace engine
