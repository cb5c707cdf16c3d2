#pragma once
// The rules a parsed table must keep for the game to read it safely. Each check returns the
// reason the table breaks a rule, or an empty text when it keeps them all.
#include "data/DataFortuneWheel.h"
#include "data/DataLevel.h"
#include "data/DataUpGrade.h"

#include <string>
#include <vector>

std::string CheckLevelTable(const std::vector<DataLevel>& levels, int mapCount);
std::string CheckUpgradeTable(const std::vector<DataUpGrade>& upgrades);
std::string CheckFortuneWheelTable(const std::vector<DataFortuneWheel>& wheel);
