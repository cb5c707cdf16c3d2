/*
 * Turns the service's status enums and time points into text. The enum functions return views of
 * string literals, which stay valid for the whole run.
 */
#include "platform/remote/RemoteConfigTypes.h"

#include <ctime>

namespace engine {

std::string_view ToString(DependencyStatus status) {
    // Without a default case, compilers can warn when a new enumerator is not handled; the return
    // after the switch covers values outside the enum.
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableNotConfigured: return "UnavailableNotConfigured";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "Unknown";
}

std::string_view ToString(LastFetchStatus status) {
    switch (status) {
        case LastFetchStatus::Success: return "Success";
        case LastFetchStatus::Failure: return "Failure";
        case LastFetchStatus::Pending: return "Pending";
    }
    return "Unknown";
}

std::string_view ToString(FetchFailureReason reason) {
    switch (reason) {
        case FetchFailureReason::Invalid: return "Invalid";
        case FetchFailureReason::Throttled: return "Throttled";
        case FetchFailureReason::Error: return "Error";
    }
    return "Unknown";
}

std::string FormatWallClock(WallClock::time_point time) {
    const std::time_t seconds = WallClock::to_time_t(time);
    std::tm local{};
    // Fills the caller's struct, unlike localtime, whose shared buffer another thread could
    // overwrite.
    localtime_r(&seconds, &local);
    // A four-digit year needs 19 characters and a terminator; a text that did not fit would give
    // length 0 and an empty string.
    char text[32];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return {text, length};
}

}  // namespace engine
