/*
 * Reads the mission type from text: " Catch " is a hunt, "catch" is not.
 */
#include "data/DataLevel.h"

#include "core/Utils.h"

bool IsCatchMission(const DataLevel& level) { return Utils::Trim(level.Mission_Enemy) == "Catch"; }
