#pragma once
// Small layouts the bot's way-finding tests plan over.
#include "bot/NavMap.h"

// A 4 x 4 play area around the origin.
inline NavMap OpenField() {
    NavMap map;
    map.playArea.push_back({{0, 0, 0}, {2, 0.8f, 2}});
    return map;
}

// A box standing on the ground, given by its footprint and height.
inline engine::Bounds Box(float minX, float minZ, float maxX, float maxZ, float height) {
    return {{(minX + maxX) / 2, height / 2, (minZ + maxZ) / 2}, {(maxX - minX) / 2, height / 2, (maxZ - minZ) / 2}};
}
