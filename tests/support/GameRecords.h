#pragma once
// The level record and costume catalogue the game-scene tests build their scenes from.
#include "data/DataCharacter.h"
#include "data/DataLevel.h"

#include <memory>

namespace test_kit {

// A chase ("Enemy" mission) level on `map` lasting `seconds`; no gems, traps or boosters.
DataLevel LevelRecord(int map = 1, int seconds = 60);

// Costumes 0 .. count-1, each with its id, its own mesh and a material "costume<id>" with its
// own texture.
std::shared_ptr<DataCharacter> CostumeCatalogue(int count);

}  // namespace test_kit
