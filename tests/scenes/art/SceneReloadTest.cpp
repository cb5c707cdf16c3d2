// Reloading scene 1, as every level attempt does: the generated art is made once and handed to
// every load, while the materials the game changes at run time stay each scene's own.
#include "flow/GameManager.h"
#include "map/GhostDisable.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Renderers.h"
#include "platform/scene/World.h"
#include "platform/storage/SettingsStore.h"
#include "runners/PlayerController.h"
#include "scenes/GameScenes.h"
#include "scenes/art/CostumeDesigns.h"
#include "scenes/maps/MapFixture.h"
#include "scenes/maps/MapLoader.h"
#include "support/SceneTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using engine::GameObject;

namespace {

constexpr int kGameScene = 1;
constexpr float kFrame = 1 / 60.0f;

const engine::SkinnedMeshRenderer* Skin(const GameObject& runner, std::string_view name) {
    for (const engine::SkinnedMeshRenderer* skin : runner.GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) {
        if (skin->gameObject()->name() == name) return skin;
    }
    return nullptr;
}

const engine::Transform* Descendant(const GameObject& root, std::initializer_list<std::string_view> path) {
    const engine::Transform* at = root.transform();
    for (std::string_view name : path) at = at ? at->Find(name) : nullptr;
    return at;
}

const engine::MeshRenderer* Part(const GameObject& map, std::initializer_list<std::string_view> path) {
    const engine::Transform* part = Descendant(map, path);
    return part ? part->gameObject()->GetComponent<engine::MeshRenderer>() : nullptr;
}

// What the loaded scene draws with.
struct SceneArt {
    // Generated once for every load.
    DataCharacterPtr costumes;
    engine::MeshPtr playerBody, enemyHood, wall;
    engine::MaterialPtr playerBodyMaterial, enemyHoodMaterial;
    std::vector<engine::TexturePtr> themes;
    // The scene's own, in this order: map walls, see-through walls, ground, the player's two
    // see-through looks, the ghosts' costume.
    std::vector<engine::MaterialPtr> changedAtRunTime;

    static SceneArt Of(const GameManager& manager) {
        const PlayerController& player = *PlayerController::Instance;
        const engine::SkinnedMeshRenderer* hood = Skin(*manager.enemys.front(), "Costume");
        return {manager.dataCharacter,
                player.meshRendererBase->sharedMesh,
                hood->sharedMesh,
                Part(*manager.maps.front(), {"Walls", "Wall0"})->mesh,
                player.materialBase,
                hood->material,
                manager.textureMap,
                {manager.materialMap, manager.materialAlpha, manager.materialGround, player.materialBaseAlpha,
                 player.materialCostomerAlpha, player.ghostPlayer->GetComponent<GhostDisable>()->materialAlphaCostume}};
    }

    // The pixels a previous scene could have painted over.
    std::vector<std::vector<std::uint8_t>> Pixels() const {
        std::vector<std::vector<std::uint8_t>> pixels;
        for (const engine::TexturePtr& theme : themes) pixels.push_back(theme->Pixels());
        for (const Character& costume : costumes->characters) {
            pixels.push_back(costume.material->mainTexture->Pixels());
            pixels.push_back(costume.spIcon->Pixels());
        }
        pixels.push_back(playerBodyMaterial->mainTexture->Pixels());
        return pixels;
    }
};

class SceneReload : public test_kit::SceneTest {
protected:
    SceneReload() : SceneTest({}, kFrame) { RegisterGameScenes(world); }

    // Scene 1 in place of whatever the world holds, after its first frame.
    GameManager* LoadGameScene() {
        world.scenes().LoadScene(kGameScene);
        world.scenes().ProcessPendingLoad();
        Frame();
        return GameManager::Instance();
    }
};

}  // namespace

TEST_F(SceneReload, AReloadSharesTheGeneratedArtButNotTheMaterialsTheGameChanges) {
    const GameManager* first = LoadGameScene();
    ASSERT_NE(first, nullptr);
    const SceneArt before = SceneArt::Of(*first);
    const std::vector<std::vector<std::uint8_t>> pixels = before.Pixels();

    const GameManager* reloaded = LoadGameScene();
    ASSERT_NE(reloaded, nullptr);
    const SceneArt after = SceneArt::Of(*reloaded);

    EXPECT_EQ(after.costumes, before.costumes);
    EXPECT_EQ(after.playerBody, before.playerBody);
    EXPECT_EQ(after.enemyHood, before.enemyHood);
    EXPECT_EQ(after.wall, before.wall);
    EXPECT_EQ(after.playerBodyMaterial, before.playerBodyMaterial);
    EXPECT_EQ(after.enemyHoodMaterial, before.enemyHoodMaterial);
    EXPECT_EQ(after.themes, before.themes);
    ASSERT_EQ(after.changedAtRunTime.size(), before.changedAtRunTime.size());
    for (size_t i = 0; i < after.changedAtRunTime.size(); ++i) {
        ASSERT_TRUE(after.changedAtRunTime[i]) << i;
        EXPECT_NE(after.changedAtRunTime[i], before.changedAtRunTime[i]) << i;
    }

    // Nothing the first scene did, nor its teardown, changed what the second one shows.
    EXPECT_EQ(after.Pixels(), pixels);
    ASSERT_EQ(after.costumes->characters.size(), static_cast<size_t>(Art::kCostumeCount));
    for (const Character& costume : after.costumes->characters) EXPECT_FALSE(costume.mesh_skin->indices.empty());
    for (const engine::MeshPtr& mesh : {after.playerBody, after.enemyHood, after.wall}) {
        EXPECT_FALSE(mesh->indices.empty()) << mesh->name;
    }
    // The shared wall meshes draw with this scene's themed materials, which theming changes.
    const GameObject& map = *reloaded->maps.front();
    EXPECT_EQ(Part(map, {"Walls", "Wall0"})->material, reloaded->materialMap);
    EXPECT_EQ(Part(map, {"Ground"})->material, reloaded->materialGround);
}

// An edit that keeps the file's size, even within one tick of the file system's clock, is still
// an edit; a file removed since the last load leaves its map empty.
TEST(SceneReloadMaps, AMapFileEditedBetweenLoadsIsBuiltAsEdited) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "vaulter-scene-reload-maps";
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / "map1.json";
    nlohmann::json wider = map_test::FixtureMap();
    wider["walls"][0]["size"][0] = 0.52;  // from 0.42: the same number of characters

    struct Step {
        const char* what;
        std::optional<nlohmann::json> layout;  // none: the file is removed
        float wallWidth;                       // 0: the map is left empty
    };
    const Step steps[] = {
        {"first load", map_test::FixtureMap(), 0.42f},
        {"same-size edit", wider, 0.52f},
        {"removed", std::nullopt, 0},
        {"written again", map_test::FixtureMap(), 0.42f},
    };
    engine::World world;
    const MapMaterials materials{std::make_shared<engine::Material>(), std::make_shared<engine::Material>(),
                                 std::make_shared<engine::Material>()};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.layout) {
            std::ofstream(file) << step.layout->dump();
        } else {
            std::filesystem::remove(file);
        }
        const GameObject* map = LoadMap(dir, 1, materials);
        const engine::Transform* wall = Descendant(*map, {"Walls", "Wall0"});
        if (step.wallWidth == 0) {
            EXPECT_EQ(map->transform()->childCount(), 0);
            continue;
        }
        ASSERT_NE(wall, nullptr);
        EXPECT_NEAR(wall->gameObject()->GetComponent<engine::BoxCollider>()->bounds().size().x, step.wallWidth, 1e-6f);
    }
    std::filesystem::remove_all(dir);
}
