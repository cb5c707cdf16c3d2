#pragma once
// One level record; its index in the level table is the level index.
#include "platform/json/Json.h"

#include <string>
#include <vector>

struct DataLevel {
    int Level = 0;            // label only
    int Time_LV = 0;          // level time in seconds; a continue restarts from it
    int Reward = 0;           // gems for a win, before the seconds left are added
    int HP_Enemy = 0;         // hit points of the hunted enemy in a "Catch" level
    int Damage_Enemy = 0;     // damage of one enemy hit on the player
    std::string Mission_Enemy;  // "Catch" (trimmed, exact case) or any other text for gems
    int Gem_Collect = 0;      // gems placed on the map
    int Booster_Max = 0;      // design value, not read by the game
    int Trap_Max = 0;         // design value, not read by the game
    int CD_Booster_Trap = 0;  // seconds before a taken booster or trap is placed again
    int Map = 0;              // map id, 1-based
    int RoteMap = 0;          // degrees the map is turned about the vertical axis
    std::string Booster;      // comma-separated ItemType names
    std::string Trap;         // comma-separated ItemType names
};
VAULTER_JSON_RECORD(DataLevel, Level, Time_LV, Reward, HP_Enemy, Damage_Enemy, Mission_Enemy,
                    Gem_Collect, Booster_Max, Trap_Max, CD_Booster_Trap, Map, RoteMap, Booster, Trap)

struct ListDataLevel {
    std::vector<DataLevel> ListDataLevels;
};
VAULTER_JSON_RECORD(ListDataLevel, ListDataLevels)

// The level's mission is the hunt: Mission_Enemy is "Catch" once white space is trimmed.
bool IsCatchMission(const DataLevel& level);
