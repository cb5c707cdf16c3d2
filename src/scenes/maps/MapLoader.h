#pragma once
// Map files to scene objects, with the fallback for a broken file. A file is parsed again only
// when its text has changed since it was last loaded, so a reload of the scene parses none.
#include "scenes/maps/MapBuilder.h"

#include <filesystem>
#include <vector>

// Map `mapId` from `mapsDir`, built and inactive. A missing or broken file is logged and gives an
// empty map, so that GameManager's maps keep their ids (map k is element k - 1).
engine::GameObject* LoadMap(const std::filesystem::path& mapsDir, int mapId, const MapMaterials& materials);
// Maps 1 to `count`, in id order.
std::vector<engine::GameObject*> LoadMaps(const std::filesystem::path& mapsDir, int count,
                                          const MapMaterials& materials);
