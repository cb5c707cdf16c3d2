/*
 * Stamps local time in seconds and trims text without copying: the view Trim returns points into
 * the caller's text, which must outlive it.
 */
#include "core/Utils.h"

#include "platform/device/Device.h"

namespace {

constexpr int kSecondsPerDay = 86400;
constexpr int kSecondsPerMonth = 30 * kSecondsPerDay;  // every month counts as 30 days

}  // namespace

int Utils::timeNow() {
    const engine::LocalDateTime now = engine::Device::Now();
    // Stamps can coincide: midnight on 31 January and on 1 February both give 5270400.
    return now.month * kSecondsPerMonth + now.day * kSecondsPerDay + now.hour * 3600 + now.minute * 60 +
           now.second;
}

std::string_view Utils::Trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\r\f\v";
    const auto first = text.find_first_not_of(kWhiteSpace);
    // Empty or all-blank text ends here.
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kWhiteSpace);
    return text.substr(first, last - first + 1);
}
