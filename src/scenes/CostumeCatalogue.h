#pragma once
// The twelve costumes (ids 0-11); ids below 6 are worn over the base body.
#include "data/DataCharacter.h"

DataCharacterPtr BuildCostumeCatalogue();
