#include "platform/remote/http/HttpConfigFetch.h"

#include "platform/schedule/MainThreadQueue.h"

#include <fmt/format.h>
#include <httplib.h>

#include <cstdint>
#include <exception>
#include <thread>

namespace engine {

namespace {

// The owner has moved on and ignores this outcome.
FetchOutcome Canceled() { return FetchFailed("canceled"); }

FetchOutcome Request(httplib::Client& client, const HttpTarget& target, const RemoteConfigOptions& options,
                     FetchCancel& cancel) {
    ReceivedResponse received;
    const httplib::Headers headers{{"Accept", "application/json"}};
    auto result = client.Get(
        target.path, headers,
        [&](const httplib::Response& response) {
            received.status = response.status;
            received.retryAfter = response.get_header_value("Retry-After");
            if (response.status != 200) return false;  // the body of an error is not needed
            if (response.has_header("Content-Length")) {
                const auto declared = ParseDecimal(response.get_header_value("Content-Length"));
                received.tooLarge = !declared || *declared > options.maxBodyBytes;
            }
            return !received.tooLarge;
        },
        [&](const char* data, std::size_t length) {
            if (received.body.size() + length > options.maxBodyBytes) {
                received.tooLarge = true;
                return false;
            }
            received.body.append(data, length);
            return !cancel.Canceled();
        });
    if (cancel.Canceled()) return Canceled();
    if (!result) received.transportError = httplib::to_string(result.error());
    return InterpretResponse(received, options.maxBodyBytes);
}

}  // namespace

void FetchCancel::Cancel() {
    std::lock_guard lock(mutex_);
    canceled_ = true;
    // Shutting the socket down wakes a blocked read at once instead of after the read timeout.
    if (client_) client_->stop();
}

bool FetchCancel::Canceled() const {
    std::lock_guard lock(mutex_);
    return canceled_;
}

bool FetchCancel::Attach(httplib::Client* client) {
    std::lock_guard lock(mutex_);
    if (canceled_) return false;
    client_ = client;
    return true;
}

void FetchCancel::Detach() {
    std::lock_guard lock(mutex_);
    client_ = nullptr;
}

FetchOutcome RunHttpFetch(const HttpTarget& target, const RemoteConfigOptions& options, FetchCancel& cancel) {
    try {
        httplib::Client client(target.origin);
        if (!client.is_valid()) return FetchFailed("unusable URL");
        client.set_connection_timeout(options.connectTimeout);
        client.set_read_timeout(options.readTimeout);
        client.set_write_timeout(options.readTimeout);
        client.set_follow_location(false);
        client.enable_server_certificate_verification(true);

        if (!cancel.Attach(&client)) return Canceled();
        auto outcome = Request(client, target, options, cancel);
        cancel.Detach();
        return outcome;
    } catch (const std::exception& e) {
        // Nothing may escape the worker thread.
        cancel.Detach();
        return FetchFailed(std::string("request failed: ") + e.what());
    }
}

namespace {

// The worker posts its outcome as its last act; destroying the fetch cancels and joins it.
class HttpRemoteFetch final : public RemoteFetch {
public:
    HttpRemoteFetch(const HttpTarget& target, const RemoteConfigOptions& options, Done done)
        : cancel_(std::make_shared<FetchCancel>()) {
        worker_ = std::thread([target, options, cancel = cancel_, done = std::move(done)] {
            auto outcome = RunHttpFetch(target, options, *cancel);
            if (cancel->Canceled()) return;
            MainThreadQueue::Instance().Post([done, outcome = std::move(outcome)]() mutable { done(std::move(outcome)); });
        });
    }
    ~HttpRemoteFetch() override {
        cancel_->Cancel();
        worker_.join();
    }
    HttpRemoteFetch(const HttpRemoteFetch&) = delete;
    HttpRemoteFetch& operator=(const HttpRemoteFetch&) = delete;

private:
    std::shared_ptr<FetchCancel> cancel_;
    std::thread worker_;
};

}  // namespace

std::unique_ptr<RemoteFetch> StartRemoteFetch(const HttpTarget& target, const RemoteConfigOptions& options,
                                              RemoteFetch::Done done) {
    return std::make_unique<HttpRemoteFetch>(target, options, std::move(done));
}

}  // namespace engine
