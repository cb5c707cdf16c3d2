#pragma once
// What a rewarded video is for. The asking screen keeps the purpose; the ads facade never sees it.

enum class TypeRewardVideo : int {
    gamecontinue = 0,
    upgrate = 1,
    spin = 2,
    speed = 3,
    booster = 4,
    x5 = 5,
    costume = 6,
    rewardKey = 7,
    unlockskin = 8,
};
