#pragma once
// The run state of one level attempt. GameContinue is never entered: a continued level goes
// straight back to GameStart.
#include <cstdint>

enum class GameState : std::int32_t {
    Null = 0,
    GameReady = 1,
    GameStart = 2,
    GameOver = 3,
    GameWin = 4,
    GameContinue = 5,
};
