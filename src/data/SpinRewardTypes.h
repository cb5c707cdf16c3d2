#pragma once
// Prize kinds of the fortune wheel, as stored in DataFortuneWheel::RewardType.
#include <cstdint>

enum class SpinRewardTypes : std::int32_t {
    Diamond1 = 0,
    Diamond2 = 1,
    Diamond3 = 2,
    RandomSkin = 3,
    SpinAgain = 4,
    Upgrade = 5,
};
