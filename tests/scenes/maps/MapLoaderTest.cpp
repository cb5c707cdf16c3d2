/*
 * Builds maps from the fixture and inspects the resulting object tree: colliders with their layers
 * and tags, the references that the setup component hands to the game, and the materials on the
 * parts. Most tests go from JSON through the parser to the builder and get back one root object.
 * The last one loads a folder of files instead, to see what becomes of a map that can't be read. A
 * built root is inactive, so searches below it must ask for inactive objects too.
 */
#include "MapFixture.h"

#include "map/ChangeColorPlatform.h"
#include "map/Laser.h"
#include "map/MapSetup.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Renderers.h"
#include "platform/scene/World.h"
#include "scenes/maps/GameLayers.h"
#include "scenes/maps/MapLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <tuple>

using engine::BoxCollider;
using engine::GameObject;
using engine::Vector3;
using map_test::FixtureMap;

namespace {

class MapLoader : public ::testing::Test {
protected:
    // Returns null when the document doesn't parse, so callers assert on the result before they
    // use it.
    GameObject* Build(const nlohmann::json& doc) {
        const MapFileResult map = ParseMapFile(doc.dump());
        EXPECT_TRUE(map) << map.error;
        return map ? BuildMap(*map, 1, materials) : nullptr;
    }

    // Colliders under `root` by (layer, tag, trigger).
    static std::map<std::tuple<int, std::string, bool>, int> CollidersOf(GameObject* root) {
        std::map<std::tuple<int, std::string, bool>, int> counts;
        // Passing true includes inactive objects. The root is inactive after a build, so the
        // colliders would otherwise be left out.
        for (BoxCollider* c : root->GetComponentsInChildren<BoxCollider>(true))
            ++counts[{c->gameObject()->layer(), c->tag(), c->isTrigger()}];
        return counts;
    }

    // Not passed to the loader, but it has to be alive while the objects are built and read.
    engine::World world;
    // Three separate materials, so comparing pointers tells which one a part was given. Left null,
    // they would all compare equal and prove nothing.
    MapMaterials materials{std::make_shared<engine::Material>(), std::make_shared<engine::Material>(),
                           std::make_shared<engine::Material>()};
};

}  // namespace

TEST_F(MapLoader, BuildsCollidersOnTheirLayersWithTheirTags) {
    nlohmann::json doc = FixtureMap();
    // A fourth wall that can't be climbed. It belongs with the blockers, which leaves the
    // fixture's three on the wall layer, but it still has a reveal volume of its own.
    doc["walls"].push_back({{"at", {-0.8, 0, 0.8}}, {"size", {0.1, 0.9, 0.1}}, {"climbable", false}});
    GameObject* root = Build(doc);
    ASSERT_NE(root, nullptr);
    const std::map<std::tuple<int, std::string, bool>, int> expected{
        {{GameLayers::Ground, "Untagged", false}, 2},  // the playfield and the apron around it
        {{GameLayers::Wall, "Untagged", false}, 3},
        {{GameLayers::Blocker, "Untagged", false}, 3},  // the unclimbable wall and the laser's two posts
        {{GameLayers::Zone, "boundMove", true}, 1},
        {{GameLayers::Zone, "slide", true}, 1},
        {{GameLayers::Zone, "jump", true}, 1},
        {{GameLayers::Zone, "Untagged", true}, 4},  // each wall's reveal volume
    };
    // Comparing the whole map also catches a collider with an unexpected layer, tag or trigger
    // flag, since that adds a key.
    EXPECT_EQ(CollidersOf(root), expected);

    // The ground's top face is y = 0 and a wall stands on its "at" point.
    const BoxCollider* ground = root->transform()->Find("Ground")->gameObject()->GetComponent<BoxCollider>();
    // Only the top face is fixed at 0, as that is the height spawn points and walls are placed on;
    // the collider's thickness lies below it.
    EXPECT_NEAR(ground->bounds().max().y, 0.0f, 1e-6f);
    EXPECT_NEAR(ground->bounds().size().x, 2.0f, 1e-6f);
    const BoxCollider* crate =
        root->transform()->Find("Walls")->Find("Wall0")->gameObject()->GetComponent<BoxCollider>();
    EXPECT_NEAR(crate->bounds().min().y, 0.0f, 1e-6f);
    EXPECT_NEAR(crate->bounds().max().y, 0.3f, 1e-6f);
}

TEST_F(MapLoader, MapSetupPointsAtTheBuiltSpawnPointsAndBoxes) {
    GameObject* root = Build(FixtureMap());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "Map1");
    EXPECT_FALSE(root->activeSelf());  // GameManager activates the level's map
    const MapSetup* setup = root->GetComponent<MapSetup>();
    ASSERT_NE(setup, nullptr);

    ASSERT_TRUE(setup->posPlayer);
    EXPECT_EQ(setup->posPlayer->position(), Vector3(-0.1f, 0, -0.6f));
    // The points keep the order of the file, which the first and last one show.
    ASSERT_EQ(setup->posEnemy.size(), 4u);
    EXPECT_EQ(setup->posEnemy[0]->position(), Vector3(0, 0, 0.8f));
    EXPECT_EQ(setup->posEnemy[3]->position(), Vector3(0.8f, 0, 0));
    ASSERT_TRUE(setup->groupItem);
    ASSERT_EQ(setup->groupItem->transform()->childCount(), 4);
    // The first item stands on the crate, whose top is at 0.3, so the height from the file has to
    // survive the build.
    EXPECT_EQ(setup->groupItem->transform()->GetChild(0)->position(), Vector3(0.5f, 0.3f, 0.5f));
    // Being below the root ties the points to their map, so they follow it when it is switched on
    // or off.
    for (const auto& point : setup->posEnemy) EXPECT_TRUE(point->IsChildOf(root->transform()));
    EXPECT_TRUE(setup->groupItem->transform()->IsChildOf(root->transform()));

    // A rotatable box: the holder stays, its first child is the solid part that turns.
    ASSERT_EQ(setup->objBoxAlpha.size(), 1u);
    const GameObject* part = setup->objBoxAlpha[0]->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(part->layer(), GameLayers::Wall);
    ASSERT_NE(part->GetComponent<BoxCollider>(), nullptr);
    EXPECT_EQ(part->GetComponent<BoxCollider>()->size(), Vector3(0.6f, 0.2f, 0.2f));
    EXPECT_EQ(part->GetComponent<engine::MeshRenderer>()->material, materials.walls);
}

TEST_F(MapLoader, FixturesGetTheSharedMaterialsAndTheirComponents) {
    GameObject* root = Build(FixtureMap());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->transform()->Find("Ground")->gameObject()->GetComponent<engine::MeshRenderer>()->material,
              materials.ground);

    GameObject* seeThrough = root->transform()->Find("Walls")->Find("Wall2")->gameObject();
    // The wall starts out with the normal material. The component on its child holds both that one
    // and the see-through one, so it can swap them and later put the first back.
    EXPECT_EQ(seeThrough->GetComponent<engine::MeshRenderer>()->material, materials.walls);
    const auto* platform = seeThrough->GetComponentInChildren<ChangeColorPlatform>(true);
    ASSERT_NE(platform, nullptr);
    EXPECT_FALSE(platform->isChangeThis);
    EXPECT_EQ(platform->gameObject()->transform()->parent(), seeThrough->transform());
    EXPECT_EQ(platform->moitruongblockCuaSo, materials.walls);
    EXPECT_EQ(platform->materialAlpha, materials.seeThrough);

    const auto* laser = root->GetComponentInChildren<Laser>(true);
    ASSERT_NE(laser, nullptr);
    EXPECT_FLOAT_EQ(laser->timeLaser, 0.5f);
    // The laser object itself sits at the start of the beam, in the same place as its start point.
    EXPECT_EQ(laser->transform()->position(), Vector3(-0.8f, 0.1f, -0.8f));
    ASSERT_TRUE(laser->startPoint && laser->endPoint && laser->lineRenderer);
    EXPECT_EQ(laser->startPoint->position(), Vector3(-0.8f, 0.1f, -0.8f));
    EXPECT_EQ(laser->endPoint->position(), Vector3(0.8f, 0.1f, -0.8f));
}

TEST_F(MapLoader, BrokenOrMissingFileGivesAnEmptyMapAndALogLine) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "vaulter-map-loader-test";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "map1.json") << FixtureMap().dump();
    std::ofstream(dir / "map2.json") << R"({"ground": [2, 2], "walls": [)";
    // Clears a file that an earlier run may have left behind; removing one that doesn't exist is
    // no error.
    std::filesystem::remove(dir / "map3.json");

    engine::Log::Capture log;
    const std::vector<GameObject*> maps = LoadMaps(dir, 3, materials);
    // A failed map still takes its slot. Map 3 is found at index 2 whether or not map 2 could be
    // read.
    ASSERT_EQ(maps.size(), 3u);
    EXPECT_GT(maps[0]->transform()->childCount(), 0);
    for (int i : {1, 2}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(maps[static_cast<size_t>(i)]->name(), "Map" + std::to_string(i + 1));  // ids keep their places
        EXPECT_EQ(maps[static_cast<size_t>(i)]->transform()->childCount(), 0);
        EXPECT_NE(maps[static_cast<size_t>(i)]->GetComponent<MapSetup>(), nullptr);
    }
    // Exactly two lines: one for each failed map and none for the good one.
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(log.Contains("map 2: " + (dir / "map2.json").string()));
    EXPECT_TRUE(log.Contains("map 3: " + (dir / "map3.json").string() + ": cannot open the file"));
    std::filesystem::remove_all(dir);
}
