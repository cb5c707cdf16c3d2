#pragma once
// One day of the daily-gift cycle. Loaded and kept; the dialog uses its own scene list.
#include "platform/json/Json.h"

#include <vector>

struct DataDailyReward {
    int Reward = 0;
    int RepeatDayReward = 0;
};
VAULTER_JSON_RECORD(DataDailyReward, Reward, RepeatDayReward)

struct ListDataDailyReward {
    std::vector<DataDailyReward> ListDataDailyRewards;
};
VAULTER_JSON_RECORD(ListDataDailyReward, ListDataDailyRewards)
