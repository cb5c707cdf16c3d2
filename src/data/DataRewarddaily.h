#pragma once
// One day of the daily-gift list (scene data of the daily dialog, one row per day).
#include "platform/render/Texture.h"

#include <string>

struct DataRewarddaily {
    int Day = 0;  // the day's number; a label only
    std::string rewardDescription;
    engine::TexturePtr iconReward;
    engine::TexturePtr iconRewardLocked;  // for a day not reached yet
    int typeReward = 0;                   // 0: gems; any other value: the costume idCostume
    int idCostume = 0;
};
