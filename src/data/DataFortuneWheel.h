#pragma once
// One prize kind of the fortune wheel. Rows 0, 1 and 2 are the three gem slots, in that order.
#include "platform/json/Json.h"

#include <vector>

// The wheel draws from this many slots; the rows' rates fill them in order.
inline constexpr int kWheelDrawSlots = 100;
// Rows 0..kWheelDiamondRows - 1 are read as the gem slots whatever their RewardType.
inline constexpr int kWheelDiamondRows = 3;

struct DataFortuneWheel {
    int RewardType = 0;  // a SpinRewardTypes value; others make a slot that grants nothing
    int Amount = 0;      // gems of a gem slot
    int Rate = 0;        // draw slots out of the wheel's 100
};
VAULTER_JSON_RECORD(DataFortuneWheel, RewardType, Amount, Rate)

struct ListDataFortuneWheel {
    std::vector<DataFortuneWheel> ListDataFortuneWheels;
};
VAULTER_JSON_RECORD(ListDataFortuneWheel, ListDataFortuneWheels)
