#pragma once
// One fetch of the remote values, whatever carries it: the native build speaks HTTP(S) from a
// worker thread (http/), the web build asks the browser (fetch/). Both accept the same URLs, keep
// the same limits (RemoteConfigOptions, no redirects) and judge the answer with InterpretResponse.
#include "platform/remote/RemoteConfigTypes.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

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
    RemoteValues values;                // Fetched
    std::chrono::seconds retryAfter{};  // Throttled
    std::string error;                  // Failed: a short reason for the log
};

FetchOutcome FetchFailed(std::string error);

// A whole unsigned decimal number (a header value), else nullopt.
std::optional<std::uint64_t> ParseDecimal(std::string_view text);

// What came back, as far as the transport got.
struct ReceivedResponse {
    int status = 0;          // 0: no status line arrived
    std::string retryAfter;  // the Retry-After header, when the transport could read it
    std::string body;
    bool tooLarge = false;   // the body (declared or received) passed the size cap
    std::optional<std::string> transportError;  // the request did not complete
};

FetchOutcome InterpretResponse(const ReceivedResponse& received, std::size_t maxBodyBytes);

// A fetch in flight. Its outcome is posted to MainThreadQueue, once; destroying the fetch first
// cancels it (and waits for any worker), after which nothing more is posted.
class RemoteFetch {
public:
    using Done = std::function<void(FetchOutcome)>;
    virtual ~RemoteFetch() = default;
};

std::unique_ptr<RemoteFetch> StartRemoteFetch(const HttpTarget& target, const RemoteConfigOptions& options,
                                              RemoteFetch::Done done);

}  // namespace engine
