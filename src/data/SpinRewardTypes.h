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

// A stored RewardType names a prize only within Diamond1..Upgrade; any other value is an empty
// slot of the wheel that grants nothing.
constexpr bool IsSpinRewardType(int value) {
    return value >= static_cast<int>(SpinRewardTypes::Diamond1) && value <= static_cast<int>(SpinRewardTypes::Upgrade);
}
