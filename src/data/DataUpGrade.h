#pragma once
// One upgrade level: row i holds the values at level i of all three upgrades alike.
#include "platform/json/Json.h"

#include <vector>

struct DataUpGrade {
    int Level = 0;           // label only
    int Price = 0;           // gems to go from this level to the next
    int Hp = 0;              // player hit points at this hit-point level
    int Damage = 0;          // player damage at this damage level
    int PercentBooster = 0;  // booster percentage at this booster level
};
VAULTER_JSON_RECORD(DataUpGrade, Level, Price, Hp, Damage, PercentBooster)

struct ListDataUpGrade {
    std::vector<DataUpGrade> ListDataUpGrades;
};
VAULTER_JSON_RECORD(ListDataUpGrade, ListDataUpGrades)
