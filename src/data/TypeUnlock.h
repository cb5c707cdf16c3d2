#pragma once
// How a costume is meant to be obtained.
#include <cstdint>

enum class TypeUnlock : std::int32_t {
    rewardVideo = 0,
    dailyGift = 1,
};
