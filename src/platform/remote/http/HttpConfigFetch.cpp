/*
 * Runs one blocking GET and turns whatever happened into a fetched, throttled or failed outcome.
 * RunHttpFetch sets up the client and registers it with FetchCancel, Request streams the answer
 * into a Received under the size cap, and Interpret judges that record. Another thread may call
 * Cancel at any point; the mutex in FetchCancel guards both the flag and the client pointer.
 * Exceptions derived from std::exception become failed outcomes.
 */
#include "platform/remote/http/HttpConfigFetch.h"

#include "platform/remote/RemoteValuesJson.h"

#include <fmt/format.h>
#include <httplib.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <exception>

namespace engine {

namespace {

// Used when a 429 names no usable delay.
constexpr std::chrono::seconds kDefaultThrottle{60};
// A hostile Retry-After must not silence the service for the rest of the process (or overflow
// the clock).
constexpr std::chrono::seconds kMaxThrottle{24 * 60 * 60};

// The whole text must be digits that fit 64 bits: "", "-1", "12x" and an overflowing number all
// give nullopt.
std::optional<std::uint64_t> ParseUnsigned(std::string_view text) {
    std::uint64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Only the delay-seconds form; an HTTP date falls back to the default.
std::chrono::seconds RetryAfter(std::string_view header) {
    // Checked apart from the parse, since ParseUnsigned gives nullopt for bad text and overflow
    // alike, and the two need different delays. "120" gives 120 s, "999999" is cut to 86400 s, a
    // 30-digit number also gives 86400 s, and a date gives 60 s.
    const bool digits = !header.empty() && std::all_of(header.begin(), header.end(),
                                                       [](char c) { return c >= '0' && c <= '9'; });
    if (!digits) return kDefaultThrottle;
    const auto seconds = ParseUnsigned(header);  // fails only by overflow here
    if (!seconds) return kMaxThrottle;
    return std::chrono::seconds(std::min<std::uint64_t>(*seconds, kMaxThrottle.count()));
}

FetchOutcome Failed(std::string error) {
    FetchOutcome outcome;
    outcome.kind = FetchOutcome::Kind::Failed;
    outcome.error = std::move(error);
    return outcome;
}

// The owner has moved on and ignores this outcome.
FetchOutcome Canceled() { return Failed("canceled"); }

// Filled by the callbacks as the answer arrives. When a callback returns false, httplib reports a
// canceled request and no response, so the status and headers must be kept here.
struct Received {
    int status = 0;
    std::string retryAfter;
    std::string body;
    bool tooLarge = false;
};

// The order of tests matters: Request stops the transfer itself for a non-200 status or an
// oversized body, which also makes `result` an error. Testing `result` first would hide the real
// reason behind "canceled".
FetchOutcome Interpret(const httplib::Result& result, const Received& received, std::size_t maxBodyBytes) {
    if (received.status == 429) {
        FetchOutcome outcome;
        outcome.kind = FetchOutcome::Kind::Throttled;
        outcome.retryAfter = RetryAfter(received.retryAfter);
        return outcome;
    }
    if (received.status >= 300 && received.status < 400) {
        return Failed(fmt::format("HTTP status {} (redirects are not followed)", received.status));
    }
    // Status 0 means no status line arrived; it falls through to the transport error below.
    if (received.status != 0 && received.status != 200) {
        return Failed(fmt::format("HTTP status {}", received.status));
    }
    if (received.tooLarge) return Failed(fmt::format("body larger than {} bytes", maxBodyBytes));
    if (!result) return Failed("request failed: " + httplib::to_string(result.error()));

    auto values = ParseRemoteValues(received.body);
    if (!values) return Failed(fmt::format("body of {} bytes rejected: {}", received.body.size(), values.error));
    FetchOutcome outcome;
    outcome.kind = FetchOutcome::Kind::Fetched;
    outcome.values = std::move(*values.value);
    return outcome;
}

FetchOutcome Request(httplib::Client& client, const HttpTarget& target, const RemoteConfigOptions& options,
                     FetchCancel& cancel) {
    Received received;
    const httplib::Headers headers{{"Accept", "application/json"}};
    auto result = client.Get(
        target.path, headers,
        [&](const httplib::Response& response) {
            received.status = response.status;
            received.retryAfter = response.get_header_value("Retry-After");
            if (response.status != 200) return false;  // the body of an error is not needed
            if (response.has_header("Content-Length")) {
                // A declared length that cannot be read counts as too large, so the body is not
                // started.
                const auto declared = ParseUnsigned(response.get_header_value("Content-Length"));
                received.tooLarge = !declared || *declared > options.maxBodyBytes;
            }
            return !received.tooLarge;
        },
        [&](const char* data, std::size_t length) {
            // Tested before appending, so the kept body never passes the cap even without a
            // Content-Length: with a cap of 1000 and 900 bytes held, a chunk of 200 ends the
            // transfer.
            if (received.body.size() + length > options.maxBodyBytes) {
                received.tooLarge = true;
                return false;
            }
            received.body.append(data, length);
            return !cancel.Canceled();
        });
    // A stopped socket looks like any other transport error, so cancellation is checked before the
    // result is judged.
    if (cancel.Canceled()) return Canceled();
    return Interpret(result, received, options.maxBodyBytes);
}

}  // namespace

// Splits at the first '/', '?' or '#' after the host and drops the fragment. A host followed by
// "?x=1#top" gives the path "/?x=1"; a bare host gives "/".
std::optional<HttpTarget> SplitHttpUrl(std::string_view url) {
    const auto schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos) return std::nullopt;
    const auto scheme = url.substr(0, schemeEnd);
    if (scheme != "http" && scheme != "https") return std::nullopt;

    const auto hostStart = schemeEnd + 3;
    // find_first_of gives npos, the largest value, when nothing follows the host; min turns that
    // into the end of the text.
    const auto pathStart = std::min(url.find_first_of("/?#", hostStart), url.size());
    if (pathStart == hostStart) return std::nullopt;
    auto path = url.substr(pathStart);
    path = path.substr(0, path.find('#'));

    HttpTarget target{std::string(url.substr(0, pathStart)), std::string(path)};
    if (target.path.empty() || target.path.front() != '/') target.path.insert(0, "/");
    return target;
}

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

// The flag is tested and the client stored under one lock, so a Cancel either comes first and is
// seen here, or comes later and finds the client to stop.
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
        if (!client.is_valid()) return Failed("unusable URL");
        client.set_connection_timeout(options.connectTimeout);
        client.set_read_timeout(options.readTimeout);
        client.set_write_timeout(options.readTimeout);
        client.set_follow_location(false);
        client.enable_server_certificate_verification(true);

        if (!cancel.Attach(&client)) return Canceled();
        // Blocks until the answer is complete, refused, timed out or canceled.
        auto outcome = Request(client, target, options, cancel);
        // Takes the lock, so it waits for a Cancel still inside stop() before the client goes out
        // of scope.
        cancel.Detach();
        return outcome;
    } catch (const std::exception& e) {
        // Nothing may escape the worker thread.
        cancel.Detach();
        return Failed(std::string("request failed: ") + e.what());
    }
}

}  // namespace engine
