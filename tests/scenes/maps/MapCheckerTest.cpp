/*
 * Runs the map checks on the shipped assets, on a small fixture map and on files written to a
 * temporary directory. The fixture passes with an empty problem list, and most other tests change
 * a fresh copy of it and compare what the checker then says, so a change to the fixture's
 * coordinates can move the numbers expected here. Check takes a document through the parser and
 * then CheckMap, while CheckMapFiles is tested from files on disk to summary lines.
 */
#include "MapFixture.h"

#include "data/GameTables.h"
#include "platform/log/Log.h"
#include "platform/scene/World.h"
#include "scenes/maps/MapChecker.h"
#include "scenes/maps/MapLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

using map_test::FixtureLevels;
using map_test::FixtureMap;
using nlohmann::json;

namespace {

const std::filesystem::path kAssets = VAULTER_ASSET_DIR;

// Goes through text and ParseMapFile so that CheckMap sees what a file would give it. The map is
// checked as id 1, so levels for other maps don't count. A document that fails to parse fails the
// test and returns a placeholder, which keeps the empty result from being dereferenced and from
// looking like a pass.
std::vector<std::string> Check(const json& doc, const std::vector<DataLevel>& levels = FixtureLevels()) {
    const MapFileResult map = ParseMapFile(doc.dump());
    EXPECT_TRUE(map) << map.error;
    return map ? CheckMap(*map, 1, levels) : std::vector<std::string>{"unparsed"};
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

}  // namespace

TEST(MapChecker, EveryShippedMapLoadsAndPasses) {
    std::vector<std::filesystem::path> files;
    for (int id = 1; id <= kMapCount; ++id) files.push_back(MapFilePath(kAssets / "maps", id));
    const MapCheckSummary summary = CheckMapFiles(kAssets / "tables" / "levels.json", files);
    EXPECT_TRUE(summary.ok) << Joined(summary.lines);
    // One line per file, so a pass adds nothing beyond each map's own line.
    EXPECT_EQ(summary.lines.size(), files.size());

    engine::World world;
    engine::Log::Capture log;
    const std::vector<engine::GameObject*> maps = LoadMaps(kAssets / "maps", kMapCount, {});
    EXPECT_TRUE(log.Lines().empty()) << Joined(log.Lines());
    // A map whose file can't be loaded still comes back as an object, but with no children.
    for (engine::GameObject* map : maps) EXPECT_GT(map->transform()->childCount(), 0) << map->name();
}

TEST(MapChecker, TheFixturePasses) { EXPECT_EQ(Check(FixtureMap()), std::vector<std::string>{}); }

TEST(MapChecker, ReportsEachFaultByElement) {
    struct Case {
        const char* what;
        const char* member;  // JSON pointer into the fixture
        json value;
        const char* problem;
    };
    // Positions are chosen against the fixture. The crate, walls[0], is 0.42 wide and centred on x
    // 0.5, so its side is at 0.71 and an enemy at 0.72 stands only 0.01 clear. itemSpawns[2] is at
    // (-0.3, 0, 0), so a point at (-0.25, 0, 0.05) is 0.07 away.
    const Case cases[] = {
        {"floating item",
         "/itemSpawns/1",
         {0, 0.1, 0.3},
         "itemSpawns[1] (0.00, 0.10, 0.30): not on the ground or a wall top"},
        {"item sunk into the crate",
         "/itemSpawns/0",
         {0.5, 0, 0.5},
         "itemSpawns[0] (0.50, 0.00, 0.50): inside a wall or too close to one"},
        {"enemy hugging the crate",
         "/enemySpawns/1",
         {0.72, 0, 0.5},
         "enemySpawns[1] (0.72, 0.00, 0.50): inside a wall or too close"},
        {"item in the rotatable box's sweep",
         "/itemSpawns/2",
         {-0.5, 0, 0.25},
         "itemSpawns[2] (-0.50, 0.00, 0.25): inside a wall or too close to one for a runner once the rotatable "
         "boxes turn"},
        {"start outside the bounds",
         "/playerStart",
         {-0.1, 0, -0.95},
         "playerStart (-0.10, 0.00, -0.95): not inside any bound volume"},
        {"start off the ground",
         "/playerStart",
         {-0.1, 0, -1.5},
         "playerStart (-0.10, 0.00, -1.50): not on the ground"},
        {"too few enemy spawns",
         "/enemySpawns",
         {{0, 0, 0.8}, {0.8, 0, 0.8}, {-0.8, 0, 0}},
         "enemySpawns: 3 points, at least 4 needed"},
        {"items on one spot", "/itemSpawns/3", {-0.25, 0, 0.05}, "itemSpawns[2] and itemSpawns[3] are 0.07 apart"},
        {"first enemy on top of the player",
         "/enemySpawns/0",
         {0.2, 0, -0.4},
         "playerStart is 0.36 from enemySpawns[0]"},
        {"unclimbable wall", "/walls/0/size", {0.4, 0.7, 0.4}, "walls[0] is 0.70 high, over the 0.6 a runner climbs"},
        {"zone out of bounds", "/slideZones/0/at", {0, 0, 0.8}, "slideZones[0] is not inside"},
        {"laser end out of bounds",
         "/lasers/0/end",
         {0.95, 0.1, -0.8},
         "lasers[0]: an end is not inside the bound volumes"},
        {"laser blocked",
         "/lasers/0",
         {{"start", {0.5, 0.1, 0.85}}, {"end", {0.5, 0.1, -0.85}}},
         "lasers[0]: the beam is blocked by Wall0 before its far post"},
        {"bounds past the edge", "/bounds/0/size", {2.4, 1.6, 1.8}, "bounds[0] reaches past the ground's edge"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        json doc = FixtureMap();
        // Assigning through a JSON pointer creates an object key that doesn't exist, so a misspelt
        // member would leave the fixture's own value in place and the case would find no problem.
        doc[json::json_pointer(c.member)] = c.value;
        const std::vector<std::string> problems = Check(doc);
        // One fault can raise several problems, so the wanted text only has to appear within one
        // of them.
        const bool found = std::any_of(problems.begin(), problems.end(),
                                       [&](const std::string& p) { return p.find(c.problem) != std::string::npos; });
        EXPECT_TRUE(found) << "wanted: " << c.problem << "\ngot:\n" << Joined(problems);
    }
}

TEST(MapChecker, WantsASpawnPointForEveryPickupOfTheBusiestLevel) {
    std::vector<DataLevel> levels = FixtureLevels();
    levels.push_back(levels[0]);
    levels[1].Level = 7;
    levels[1].Booster = "HP,,Shield";  // an empty part still places a pickup
    levels.push_back(levels[1]);
    levels[2].Map = 2;  // other maps don't count
    levels[2].Gem_Collect = 40;
    // Level 7 copies the first level's 2 gems and 1 trap, and its booster text splits into 3
    // parts, which makes 6. The level moved to map 2 would need 44 if it were counted.
    EXPECT_EQ(Check(FixtureMap(), levels),
              std::vector<std::string>{"itemSpawns: 4 points, but level 7 places 6 (2 gems, 1 traps, 3 boosters)"});
}

TEST(MapChecker, TallWallMarkedUnclimbableIsABlocker) {
    json doc = FixtureMap();
    // 0.9 is over the 0.6 a runner climbs, yet the exact list below has no complaint about the
    // height, because the wall is marked unclimbable.
    doc["walls"][0]["size"] = {0.4, 0.9, 0.4};
    doc["walls"][0]["climbable"] = false;
    doc["itemSpawns"][0] = {0.5, 0.9, 0.5};  // its top isn't walkable
    EXPECT_EQ(Check(doc), (std::vector<std::string>{"itemSpawns[0] (0.50, 0.90, 0.50): not on the ground or a wall top",
                                                    "itemSpawns[0] (0.50, 0.90, 0.50): cannot be reached from the "
                                                    "player's start with the map turned 0°, 90°, 180°, 270°"}));
}

TEST(MapChecker, AWalledInItemSpawnCannotBeReached) {
    // The pen has no gap: its inner faces are at x -0.475 and -0.175 and at z -0.175 and 0.175,
    // and the two long walls cover the corners. The nearest face is 0.125 from the item, enough to
    // pass the clearance check, so reachability is the only problem left.
    json doc = FixtureMap();
    // itemSpawns[2] (-0.3, 0, 0) in a pen of blockers: it stands clear of them, but no runner gets in.
    for (const auto& [at, size] : {std::pair{json{-0.33, 0, 0.2}, json{0.4, 0.3, 0.05}},
                                   std::pair{json{-0.33, 0, -0.2}, json{0.4, 0.3, 0.05}},
                                   std::pair{json{-0.5, 0, 0}, json{0.05, 0.3, 0.35}},
                                   std::pair{json{-0.15, 0, 0}, json{0.05, 0.3, 0.35}}})
        doc["walls"].push_back({{"at", at}, {"size", size}, {"climbable", false}});
    EXPECT_EQ(Check(doc), std::vector<std::string>{"itemSpawns[2] (-0.30, 0.00, 0.00): cannot be reached from the "
                                                   "player's start with the map turned 0°, 90°, 180°, 270°"});
}

TEST(MapChecker, ToolReportsUnreadableFilesAndTables) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "vaulter-map-checker-test";
    std::filesystem::create_directories(dir);
    // Each stream is a temporary that closes at the end of its statement, so the text is on disk
    // before the checker reads it.
    std::ofstream(dir / "map1.json") << FixtureMap().dump();
    std::ofstream(dir / "map2.json") << "{";
    std::ofstream(dir / "levels.json") << json{{"ListDataLevels", json::array()}}.dump();
    std::ofstream(dir / "courtyard.json") << FixtureMap().dump();

    // Lines come back in the order of the files, and a file that fails doesn't stop the ones after
    // it.
    const MapCheckSummary summary =
        CheckMapFiles(dir / "levels.json", {dir / "map1.json", dir / "map2.json", dir / "courtyard.json"});
    EXPECT_FALSE(summary.ok);
    ASSERT_EQ(summary.lines.size(), 3u) << Joined(summary.lines);
    EXPECT_EQ(summary.lines[0], (dir / "map1.json").string() + ": ok");
    EXPECT_NE(summary.lines[1].find((dir / "map2.json").string() + ": parse error at line 1"), std::string::npos)
        << summary.lines[1];
    EXPECT_EQ(summary.lines[2],
              (dir / "courtyard.json").string() + ": the name is not map<id>.json, so the map id is unknown");

    // Without a level table no map is checked, so the only line is about the table and map1.json
    // gets none.
    const MapCheckSummary noTable = CheckMapFiles(dir / "missing.json", {dir / "map1.json"});
    EXPECT_FALSE(noTable.ok);
    EXPECT_EQ(noTable.lines, std::vector<std::string>{(dir / "missing.json").string() + ": cannot open the file"});
    std::filesystem::remove_all(dir);
}
