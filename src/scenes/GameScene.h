#pragma once
// Scene 1: menu, level, shop and reward screens together. Reloaded for every level attempt.
#include <filesystem>

// The shipped map layouts.
std::filesystem::path ShippedMapsDir();

// `mapsDir` holds map1.json to map5.json; tests may give a folder of their own layouts.
void BuildGameScene(const std::filesystem::path& mapsDir = ShippedMapsDir());
