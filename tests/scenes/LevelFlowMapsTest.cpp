// The flow layouts are playable by the map checker's rules with the shipped level table, so a
// flow test that fails on them points at the game rather than at its map.
#include "scenes/LevelFlowScene.h"
#include "scenes/maps/MapChecker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

TEST(LevelFlowMaps, PassTheMapChecker) {
    const std::filesystem::path maps = FlowMapsDir();
    const MapCheckSummary summary = CheckMapFiles(std::filesystem::path(VAULTER_ASSET_DIR) / "tables" / "levels.json",
                                                  {maps / "map1.json", maps / "map5.json"});
    std::string lines;
    for (const std::string& line : summary.lines) lines += line + "\n";
    EXPECT_TRUE(summary.ok) << lines;
}
