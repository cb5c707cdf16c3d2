#pragma once
// One blocking HTTP(S) GET of remote values, run on a worker thread.
#include "platform/remote/RemoteFetch.h"

#include <mutex>

namespace httplib {
class Client;
}

namespace engine {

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
