/*
 * Turns a URL into request parts and a received response into a FetchOutcome, with no I/O and no
 * state kept between calls. InterpretResponse sorts a response into throttled, failed or fetched;
 * the order of its checks decides which cause is reported when several apply. RetryAfter supplies
 * the wait for the throttled case and relies on ParseDecimal, while SplitHttpUrl works on its own.
 */
#include "platform/remote/RemoteFetch.h"

#include "platform/remote/RemoteValuesJson.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace engine {

namespace {

// Used when a 429 names no usable delay.
constexpr std::chrono::seconds kDefaultThrottle{60};
// A hostile Retry-After must not silence the service for the rest of the process (or overflow
// the clock).
constexpr std::chrono::seconds kMaxThrottle{24 * 60 * 60};

// Only the delay-seconds form; an HTTP date falls back to the default.
std::chrono::seconds RetryAfter(std::string_view header) {
    // all_of is true for an empty range, hence the separate test for an empty header. "120"
    // passes; "-5" and "1.5" get the default of 60 seconds.
    const bool digits = !header.empty() && std::all_of(header.begin(), header.end(),
                                                       [](char c) { return c >= '0' && c <= '9'; });
    if (!digits) return kDefaultThrottle;
    const auto seconds = ParseDecimal(header);  // fails only by overflow here
    if (!seconds) return kMaxThrottle;
    // The cap is applied while the number is still unsigned 64-bit, before it enters the signed
    // count of seconds: 100000 becomes 86400.
    return std::chrono::seconds(std::min<std::uint64_t>(*seconds, kMaxThrottle.count()));
}

}  // namespace

std::optional<std::uint64_t> ParseDecimal(std::string_view text) {
    std::uint64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is no digit and still reports success, so "12a"
    // is refused only by the `end` test. Empty text fails through `ec`.
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<HttpTarget> SplitHttpUrl(std::string_view url) {
    const auto schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos) return std::nullopt;
    const auto scheme = url.substr(0, schemeEnd);
    if (scheme != "http" && scheme != "https") return std::nullopt;

    const auto hostStart = schemeEnd + 3;
    // With no delimiter, find_first_of gives npos, the largest value, and min turns it into the
    // end of the URL, leaving an empty path.
    const auto pathStart = std::min(url.find_first_of("/?#", hostStart), url.size());
    if (pathStart == hostStart) return std::nullopt;
    auto path = url.substr(pathStart);
    path = path.substr(0, path.find('#'));

    HttpTarget target{std::string(url.substr(0, pathStart)), std::string(path)};
    if (target.path.empty() || target.path.front() != '/') target.path = "/" + target.path;
    return target;
}

FetchOutcome FetchFailed(std::string error) {
    FetchOutcome outcome;
    outcome.kind = FetchOutcome::Kind::Failed;
    outcome.error = std::move(error);
    return outcome;
}

FetchOutcome InterpretResponse(const ReceivedResponse& received, std::size_t maxBodyBytes) {
    if (received.status == 429) {
        FetchOutcome outcome;
        outcome.kind = FetchOutcome::Kind::Throttled;
        outcome.retryAfter = RetryAfter(received.retryAfter);
        return outcome;
    }
    if (received.status >= 300 && received.status < 400) {
        return FetchFailed(fmt::format("HTTP status {} (redirects are not followed)", received.status));
    }
    // Status 0 passes through to the checks below, while an error status wins over a size or
    // transport problem.
    if (received.status != 0 && received.status != 200) {
        return FetchFailed(fmt::format("HTTP status {}", received.status));
    }
    if (received.tooLarge) return FetchFailed(fmt::format("body larger than {} bytes", maxBodyBytes));
    if (received.transportError) return FetchFailed("request failed: " + *received.transportError);

    auto values = ParseRemoteValues(received.body);
    if (!values) return FetchFailed(fmt::format("body of {} bytes rejected: {}", received.body.size(), values.error));
    FetchOutcome outcome;
    outcome.kind = FetchOutcome::Kind::Fetched;
    outcome.values = std::move(*values.value);
    return outcome;
}

}  // namespace engine
