#pragma once
// What a runner is doing, as far as the flow cares; the parkour flags refine it.
enum class StatePlayer : int {
    Idle = 0,  // the initial value; never set again
    Run = 1,
    Climb = 2,
    Jump = 3,  // any jump: down from a wall, vault, jump pad
    EndGame = 4,
};
