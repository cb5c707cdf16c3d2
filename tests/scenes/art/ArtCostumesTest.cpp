/*
 * Checks the costume catalogue first as data and then on a built runner. The data test gathers
 * mesh names and palette bytes in sets, so a repeated one shows up as a count that is too small.
 * The rig test saves each costume id, lets GameManager dress the runner and reads the result back
 * from the renderers. The last test asks for an id outside the catalogue and compares the result
 * with costume 0.
 */
#include "data/PlayerprefSave.h"
#include "flow/GameManager.h"
#include "platform/scene/World.h"
#include "platform/storage/SettingsStore.h"
#include "run/RunServices.h"
#include "scenes/CostumeCatalogue.h"
#include "scenes/art/CostumeArt.h"
#include "scenes/art/RunnerRig.h"
#include "scenes/art/RunnerSkeleton.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Pixels are four bytes each with alpha last, so reading starts at byte 3 and steps by 4.
// Comparing two results compares outlines and ignores colour.
std::vector<std::uint8_t> Alpha(const engine::Texture& picture) {
    std::vector<std::uint8_t> alpha;
    for (size_t i = 3; i < picture.Pixels().size(); i += 4) alpha.push_back(picture.Pixels()[i]);
    return alpha;
}

// Rows follow one another: at width 64, pixel (2, 1) has its alpha at (64 + 2) * 4 + 3 = 267. The
// caller keeps x and y inside the picture.
std::uint8_t AlphaAt(const engine::Texture& picture, int x, int y) {
    return picture.Pixels()[static_cast<size_t>((y * picture.width + x) * 4 + 3)];
}

}  // namespace

TEST(ArtCostumes, EveryCostumeHasItsOwnSkinnedMeshPaletteAndPictures) {
    const DataCharacterPtr catalogue = BuildCostumeCatalogue();
    ASSERT_EQ(catalogue->characters.size(), static_cast<size_t>(Art::kCostumeCount));
    std::set<std::string> meshNames;
    // Seeded with the enemy's palette, so a costume that shares it adds nothing and the final
    // count falls short of catalogue size plus one.
    std::set<std::vector<std::uint8_t>> palettes{Art::EnemyLook().costumeMaterial->mainTexture->Pixels()};
    for (const Character& costume : catalogue->characters) {
        SCOPED_TRACE(costume.Name_Character);
        const engine::Mesh& mesh = *costume.mesh_skin;
        ASSERT_FALSE(mesh.indices.empty());
        EXPECT_EQ(mesh.boneIndices.size(), mesh.positions.size()) << "every vertex follows a bone";
        EXPECT_EQ(mesh.bindposes.size(), Art::kBoneCount);
        meshNames.insert(mesh.name);
        ASSERT_TRUE(costume.material->mainTexture);
        palettes.insert(costume.material->mainTexture->Pixels());

        for (const engine::TexturePtr& picture : {costume.spIcon, costume.spLock}) {
            ASSERT_TRUE(picture);
            ASSERT_EQ(picture->width, Art::kCostumeIconSize);
            EXPECT_EQ(AlphaAt(*picture, 0, 0), 0) << "clear around the figure";
            EXPECT_EQ(AlphaAt(*picture, picture->width / 2, picture->height / 2), 255) << "the figure in the middle";
        }
        EXPECT_EQ(Alpha(*costume.spIcon), Alpha(*costume.spLock)) << "the locked picture is the same shape";
        // With the alphas equal, a difference in the bytes can only come from colour.
        EXPECT_NE(costume.spIcon->Pixels(), costume.spLock->Pixels());
    }
    EXPECT_EQ(meshNames.size(), catalogue->characters.size());
    EXPECT_EQ(palettes.size(), catalogue->characters.size() + 1) << "and the enemy looks like none of them";
}

// GameManager.ShowCharacter puts the costume's mesh and material on the costume renderer and shows
// the base body for the first six: whatever it shows must be a whole runner on the rig's bones.
TEST(ArtCostumes, ShowCharacterDressesTheRigAsAWholeRunnerForEveryCostume) {
    // Declared outside the inner block so that the world is destroyed first, while the services
    // still exist.
    RunServices services;
    {
        engine::World world;
        const Art::RunnerModel runner =
            Art::BuildRunnerModel(engine::GameObject::Create("Player")->transform(), Art::PlayerLook());
        // A copy taken before any dressing, to prove later that changing the mesh leaves the bone
        // binding alone.
        const std::vector<engine::Ref<engine::Transform>> bones = runner.costume->bones;
        engine::GameObject* holder = engine::GameObject::Create("GameManager");
        holder->SetActive(false);  // no creation sequence: only ShowCharacter is under test
        auto* manager = holder->AddComponent<GameManager>();
        manager->dataCharacter = BuildCostumeCatalogue();
        manager->baseCharacter = runner.baseBody;
        manager->skinnedMeshPlayer = runner.costume;

        for (int id = 0; id < Art::kCostumeCount; ++id) {
            SCOPED_TRACE(id);
            // ShowCharacter takes no argument: the id reaches it through the save, so this must
            // come first.
            PlayerprefSave::SetCurrentCostume(id);
            manager->ShowCharacter();
            const Character& costume = manager->dataCharacter->characters[static_cast<size_t>(id)];
            EXPECT_EQ(runner.costume->sharedMesh, costume.mesh_skin);
            EXPECT_EQ(runner.costume->material, costume.material);
            EXPECT_EQ(runner.baseBody->activeSelf(), Art::WearsBaseBody(id));
            EXPECT_EQ(runner.costume->bones, bones);

            // Bones moved by whichever skins are visible, taken together. A costume worn over the
            // base body need not cover the bones that the body already covers.
            std::set<int> dressed;
            for (const engine::SkinnedMeshRenderer* skin : {runner.body, runner.costume}) {
                if (!skin->gameObject()->activeInHierarchy()) continue;
                dressed.insert(skin->sharedMesh->boneIndices.begin(), skin->sharedMesh->boneIndices.end());
            }
            for (size_t bone = static_cast<size_t>(Art::Bone::Hips); bone < Art::kBoneCount; ++bone) {
                EXPECT_TRUE(dressed.count(static_cast<int>(bone))) << Art::Bones()[bone].name << " shows nothing";
            }
        }
    }
}

TEST(ArtCostumes, AnUnknownIdIsLoggedAndDressedAsTheFirstCostume) {
    engine::Log::Capture log;
    const Art::CostumeArt stray = Art::MakeCostumeArt(42, "Stray");
    EXPECT_TRUE(log.Contains("42"));
    EXPECT_EQ(stray.material->mainTexture->Pixels(), Art::MakeCostumeArt(0, "Runner").material->mainTexture->Pixels());
}
