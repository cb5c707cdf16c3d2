/*
 * Tests the step from JSON text to a parsed map: the values read, the defaults filled in and the
 * reason given when a file is refused. A result is either a map or an error text, so tests check
 * it before reading members. Most cases alter one member of a fresh fixture, which ties each error
 * to that change.
 */
#include "MapFixture.h"

#include "scenes/maps/MapChecker.h"
#include "scenes/maps/MapFile.h"

#include <gtest/gtest.h>

using map_test::FixtureMap;
using nlohmann::json;

TEST(MapFile, ReadsEveryMemberWithItsDefaults) {
    json doc = FixtureMap();
    // This laser leaves out its period, so it must get the default of 1, while the fixture's own
    // laser keeps its 0.5.
    doc["lasers"].push_back({{"start", {0, 0.1, 0.9}}, {"end", {0, 0.1, -0.9}}});
    const MapFileResult map = ParseMapFile(doc.dump());
    ASSERT_TRUE(map) << map.error;
    EXPECT_EQ(map->name, "Fixture");
    EXPECT_EQ(map->ground.width, 2);
    ASSERT_EQ(map->walls.size(), 3u);
    const MapWall& crate = map->walls[0];
    EXPECT_EQ(crate.at, engine::Vector3(0.5f, 0, 0.5f));
    EXPECT_TRUE(crate.climbable);
    EXPECT_FALSE(crate.turns);
    // A wall's position is the centre of its base, so a crate 0.3 high standing at y 0 has its
    // middle at 0.15.
    EXPECT_FLOAT_EQ(crate.box().center().y, 0.15f);
    EXPECT_TRUE(map->walls[1].turns);
    ASSERT_EQ(map->lasers.size(), 2u);
    EXPECT_FLOAT_EQ(map->lasers[0].period, 0.5f);
    EXPECT_FLOAT_EQ(map->lasers[1].period, 1.0f);
    EXPECT_EQ(map->enemySpawns.size(), 4u);
    EXPECT_EQ(map->itemSpawns.size(), 4u);
}

TEST(MapFile, BrokenMembersAreRefusedWithTheReason) {
    struct Case {
        const char* member;  // JSON pointer into the fixture
        json value;
        const char* reason;
    };
    // Reasons name the member by path and index, so an author can find it. The 40.5 case sits just
    // over the limit, and the laser case moves the end onto the fixture's start.
    const Case cases[] = {
        {"/walls", "none", "walls: expected an array"},
        {"/playerStart", {0, 0}, "playerStart: expected a point [x, y, z]"},
        {"/itemSpawns/2", {0, "up", 0}, "itemSpawns[2]: expected a point"},
        {"/walls/1/turns", 1, "walls[1].turns: expected a boolean"},
        {"/enemySpawns", json::array(), "enemySpawns: needs at least one entry"},
        {"/ground", {2, 0}, "ground: width and depth must be positive"},
        {"/ground", {kMaxGroundSide + 0.5f, 2}, "ground: width and depth must be at most 40, got [40.5, 2]"},
        {"/ground", {2, 1e30}, "ground: width and depth must be at most 40"},
        {"/walls/2/size", {0.3, 0, 0.3}, "walls[2].size: every size must be positive"},
        {"/jumpZones/0/size", {-0.3, 0.25, 0.2}, "jumpZones[0].size"},
        {"/lasers/0/end", {-0.8, 0.1, -0.8}, "lasers[0]: start and end are the same point"},
        {"/lasers/0/period", 0, "lasers[0].period: must be positive"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        json doc = FixtureMap();
        doc[json::json_pointer(c.member)] = c.value;
        const MapFileResult map = ParseMapFile(doc.dump());
        EXPECT_FALSE(map);
        EXPECT_NE(map.error.find(c.reason), std::string::npos) << map.error;
    }
    // Leaving a member out is reported differently from giving it a bad value, and here the whole
    // message must match.
    for (const char* required : {"ground", "bounds", "playerStart", "enemySpawns", "itemSpawns"}) {
        SCOPED_TRACE(required);
        json doc = FixtureMap();
        doc.erase(required);
        const MapFileResult map = ParseMapFile(doc.dump());
        EXPECT_FALSE(map);
        EXPECT_EQ(map.error, std::string("missing member '") + required + "'");
    }
}

TEST(MapFile, MalformedJsonAndMissingFilesAreErrors) {
    const MapFileResult truncated = ParseMapFile(R"({"ground": [2, 2], "walls": [)");
    EXPECT_FALSE(truncated);
    EXPECT_NE(truncated.error.find("line 1"), std::string::npos) << truncated.error;
    // Valid JSON, but the top level has to be an object.
    EXPECT_FALSE(ParseMapFile("[]"));

    const MapFileResult missing = ReadMapFile("/nonexistent/map9.json");
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.error, "cannot open the file");
    EXPECT_EQ(MapFilePath("/maps", 3), std::filesystem::path("/maps/map3.json"));
}

// The map checker's sweep over a ground millions of units wide never ended (found by fuzzing):
// such a file is refused, and a ground at the bound is checked in full.
TEST(MapFile, GroundIsBoundedSoTheMapCheckEnds) {
    const MapFileResult wide = ReadMapFile(VAULTER_FIXTURE_DIR "/maps/regressions/ground-millions-wide.json");
    EXPECT_FALSE(wide);
    EXPECT_EQ(wide.error, "ground: width and depth must be at most 40, got [4194304, 2]");

    json doc = FixtureMap();
    // The limit is inclusive: exactly kMaxGroundSide parses, while half a unit more is refused
    // above.
    doc["ground"] = {kMaxGroundSide, kMaxGroundSide};
    const MapFileResult largest = ParseMapFile(doc.dump());
    ASSERT_TRUE(largest) << largest.error;
    // Returning at all is part of the test, since the sweep grows with the ground. The fixture's
    // other members stay as they were and still pass on the larger ground.
    EXPECT_EQ(CheckMap(*largest, 1, map_test::FixtureLevels()), std::vector<std::string>{});
}
