#include "map/FixtureScene.h"

#include "map/GhostDisable.h"

#include <memory>

using engine::GameObject;
using engine::Vector3;

namespace {

// The ghost template: GhostDisable on the root, the model as first child with the base body and
// the costume renderers; a catalogue of two costumes.
class FixtureGhost : public FixtureScene {
protected:
    FixtureGhost() {
        for (int id = 0; id < 2; ++id) {
            Character costume;
            costume.mesh_skin = std::make_shared<engine::Mesh>();
            costume.material = std::make_shared<engine::Material>();
            costume.material->mainTexture = std::make_shared<engine::Texture>();
            catalogue->characters.push_back(costume);
        }
        source = GameObject::CreateTemplate("Ghost");
        auto* ghost = source->AddComponent<GhostDisable>();
        GameObject* model = GameObject::Create("Model", source->transform());
        ghost->dataCharacter = catalogue;
        ghost->meshRendererBase = GameObject::Create("Base", model->transform())->AddComponent<engine::SkinnedMeshRenderer>();
        ghost->skinnedMeshCostume =
            GameObject::Create("Costume", model->transform())->AddComponent<engine::SkinnedMeshRenderer>();
        ghost->materialAlphaBase = std::make_shared<engine::Material>();
        ghost->materialAlphaCostume = std::make_shared<engine::Material>();
    }

    // What a speeding runner does: take a copy from the pool, then give it the costume id.
    GhostDisable* Spawn(int costume) {
        auto* ghost = SCR_Pool::GetFreeObject(source)->GetComponent<GhostDisable>();
        ghost->idCharacter = costume;
        return ghost;
    }
    const Character& Costume(int id) const { return catalogue->characters[static_cast<size_t>(id)]; }

    std::shared_ptr<DataCharacter> catalogue = std::make_shared<DataCharacter>();
    GameObject* source = nullptr;
};

void ExpectLookOf(const GhostDisable& ghost, const Character& costume) {
    EXPECT_EQ(ghost.skinnedMeshCostume->sharedMesh, costume.mesh_skin);
    EXPECT_EQ(ghost.skinnedMeshCostume->material, ghost.materialAlphaCostume);
    EXPECT_EQ(ghost.materialAlphaCostume->mainTexture, costume.material->mainTexture);
    EXPECT_EQ(ghost.meshRendererBase->material, ghost.materialAlphaBase);
}

}  // namespace

TEST_F(FixtureGhost, WearsTheSpawnersCostumeSeeThroughAndLeavesAfterThreeTenths) {
    GhostDisable* ghost = Spawn(1);
    engine::Transform* model = ghost->transform()->GetChild(0);
    model->SetLocalPosition({0, 0.1f, 0});
    Frames(1);
    ExpectLookOf(*ghost, Costume(1));
    RunUntil(0.28);
    EXPECT_TRUE(ghost->gameObject()->activeSelf());
    RunUntil(0.3);
    EXPECT_FALSE(ghost->gameObject()->activeSelf());
    EXPECT_EQ(model->localPosition(), Vector3::zero());

    // Reused by another runner in another costume: the new look is on before the frame is drawn.
    GhostDisable* again = Spawn(0);
    EXPECT_EQ(again, ghost);
    Frames(1);
    ExpectLookOf(*again, Costume(0));
    RunUntil(0.62);
    EXPECT_FALSE(again->gameObject()->activeSelf());
}

TEST_F(FixtureGhost, AnUnknownCostumeKeepsTheLookAndStillLeaves) {
    GhostDisable* ghost = Spawn(1);
    Frames(1);
    ghost->idCharacter = 7;
    Frames(2);
    ExpectLookOf(*ghost, Costume(1));
    EXPECT_TRUE(log.Contains("no costume 7"));
    RunUntil(0.3);
    EXPECT_FALSE(ghost->gameObject()->activeSelf());
}
