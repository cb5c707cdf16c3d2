#pragma once
// The records that ad events carry.
#include <string>

namespace engine {

// A rewarded placement and what it grants.
struct AdPlacement {
    std::string placementName;
    std::string rewardName;
    int rewardAmount = 0;

    bool operator==(const AdPlacement&) const = default;
};

enum class AdErrorCode : int {
    NotInitialised = 1,
    NoFill = 2,
    ShowFailed = 3,
    AlreadyShowing = 4,
    NotLoaded = 5,
};

struct AdError {
    int code = 0;
    std::string description;
};

enum class AdKind { RewardedVideo, Interstitial };

}  // namespace engine
