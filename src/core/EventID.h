#pragma once
// Ids of the events the EventDispatcher carries. Values are fixed: keep them when adding ids.
#include <cstdint>

enum class EventID : std::int32_t {
    StartAI = 0,
    GetPosition = 1,
    SetText = 2,
    PauseAI = 3,
    ContinueAI = 4,
    OffText = 5,
    SetTextAI = 6,
    SpeedMain = 7,
    SetHeighJump = 8,
    OffShadow = 9,           // a low-end device dropped its shadows
    CheckChooseCostume = 10, // the selected costume changed
    CheckUnlockCostume = 11, // a costume was unlocked
    Spawn = 12,
    spawnPolice = 13,
    checkPoint = 14,
    catchPlayer = 15,
    moveTocheckpoint = 16,
    OffPolice = 17,
    ChangeSpeedLeoTuong = 18,
    Catch = 19,
};
