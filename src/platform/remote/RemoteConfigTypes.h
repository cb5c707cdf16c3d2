#pragma once
// Result records of the remote-configuration service.
#include <chrono>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace engine {

using WallClock = std::chrono::system_clock;

// Key to text, as served, activated and saved.
using RemoteValues = std::map<std::string, std::string>;

enum class DependencyStatus {
    Available,
    UnavailableNotConfigured,  // Configure has not been called
    UnavailableOther,
};

enum class LastFetchStatus { Success, Failure, Pending };

// Why the last fetch failed; Invalid when it did not fail.
enum class FetchFailureReason { Invalid, Throttled, Error };

struct FetchInfo {
    // Before any fetch: Failure with reason Invalid.
    LastFetchStatus lastFetchStatus = LastFetchStatus::Failure;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    // Until this time fetches fail at once as throttled; the epoch when never throttled.
    WallClock::time_point throttledEndTime{};
    // Time of the last successful fetch; the epoch when none succeeded.
    WallClock::time_point fetchTime{};
};

// How an asynchronous operation ended. As with the tasks of the major SDKs, `completed` means the
// operation has finished, whatever its outcome; `canceled` and `faulted` say how it went wrong.
struct TaskResult {
    bool canceled = false;
    bool faulted = false;
    bool completed = false;
};

struct RemoteConfigOptions {
    std::chrono::milliseconds connectTimeout{5000};
    std::chrono::milliseconds readTimeout{5000};
    std::size_t maxBodyBytes = std::size_t{1} << 20;
};

std::string_view ToString(DependencyStatus status);
std::string_view ToString(LastFetchStatus status);
std::string_view ToString(FetchFailureReason reason);
// Local time as "YYYY-MM-DD HH:MM:SS".
std::string FormatWallClock(WallClock::time_point time);

}  // namespace engine
