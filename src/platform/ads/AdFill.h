#pragma once
// How the local ad network answers requests.
#include <optional>
#include <string_view>

namespace engine {

enum class AdFill {
    Grant,  // ads are available and a rewarded video played to the end grants its reward
    None,   // no fill: no rewarded video is available and interstitial loads fail
    Fail,   // ads are available but every show fails
};

// "grant", "none" or "fail", as on the command line.
std::optional<AdFill> ParseAdFill(std::string_view text);
std::string_view AdFillName(AdFill fill);

}  // namespace engine
