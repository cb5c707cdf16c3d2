#pragma once
// The unlock level of one costume.
#include "platform/json/Json.h"

#include <vector>

struct ShopData {
    int SkinID = 0;  // costume id
    int Level = 0;   // saved Level from which the costume can be unlocked
};
VAULTER_JSON_RECORD(ShopData, SkinID, Level)

struct ListDataShop {
    std::vector<ShopData> ListDataShops;
};
VAULTER_JSON_RECORD(ListDataShop, ListDataShops)
