/*
 * Tests the built runner model: its object layout, its skinning and the size of its figures. The
 * layout test pins child positions and bone order, since other code finds parts by index. The
 * skinning tests then check that a copied runner refers to its own bones and that bind poses
 * cancel the bones' rest placement. The last test measures mesh vertices directly, without
 * building a model.
 */
#include "platform/log/Log.h"
#include "platform/render/Matrix4x4.h"
#include "platform/scene/World.h"
#include "scenes/art/CostumeArt.h"
#include "scenes/art/Palette.h"
#include "scenes/art/RunnerBody.h"
#include "scenes/art/RunnerRig.h"
#include "scenes/art/RunnerSkeleton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using engine::GameObject;
using engine::Vector3;

namespace {

// Goes by sibling order, so the layout test fails if parts are created in another order.
GameObject* Child(const GameObject* parent, int index) { return parent->transform()->GetChild(index)->gameObject(); }

// Starts inside out, so the first vertex sets both ends. A mesh with no vertices leaves low above
// high.
struct Extent {
    float low = 1e9f, high = -1e9f;
};

Extent HeightOf(const engine::Mesh& mesh) {
    Extent e;
    for (const Vector3& p : mesh.positions) e = {std::min(e.low, p.y), std::max(e.high, p.y)};
    return e;
}

class ArtRunnerRig : public ::testing::Test {
protected:
    engine::Log::Capture log;
    engine::World world;
};

}  // namespace

TEST_F(ArtRunnerRig, TheModelHoldsSkinsBonesAndRingInTheLayoutTheRunnerCodeReads) {
    GameObject* runner = GameObject::Create("Runner");
    const Art::RunnerModel built = Art::BuildRunnerModel(runner->transform(), Art::EnemyLook());

    ASSERT_EQ(runner->transform()->GetChild(0)->gameObject(), built.model) << "the model is the runner's first child";
    ASSERT_EQ(built.model->transform()->childCount(), 3);
    const GameObject* skin = Child(built.model, 0);
    EXPECT_EQ(Child(skin, 0), built.baseBody);
    EXPECT_EQ(Child(skin, 1)->GetComponent<engine::SkinnedMeshRenderer>(), built.costume);
    EXPECT_EQ(Child(Child(built.model, 1), 0)->name(), "Motion") << "ChangeNewPosition follows this bone";
    EXPECT_EQ(Child(built.model, 2), built.circle);
    EXPECT_FALSE(built.circle->activeSelf()) << "shown once play starts";
    EXPECT_EQ(built.model->GetComponent<engine::Animator>(), built.animator);

    // Both skins follow the named bones, in the order of their meshes' bone indices.
    for (const engine::SkinnedMeshRenderer* skinned : {built.body, built.costume}) {
        // The size is checked before the loop indexes the list. Order matters as much as content:
        // a vertex stores only a number into this list, so two swapped bones would move each
        // other's parts.
        ASSERT_EQ(skinned->bones.size(), Art::kBoneCount);
        for (size_t b = 0; b < Art::kBoneCount; ++b) {
            ASSERT_TRUE(skinned->bones[b]);
            EXPECT_EQ(skinned->bones[b]->name(), Art::Bones()[b].name);
            EXPECT_TRUE(skinned->bones[b]->IsChildOf(built.model->transform()));
        }
    }
}

// Enemies are copies of a template: a copy's skins must follow the copy's bones, or every enemy
// would stand still in the template's pose.
TEST_F(ArtRunnerRig, ACopyOfARunnerTemplateIsSkinnedToItsOwnBones) {
    GameObject* enemy = GameObject::CreateTemplate("Enemy");
    // The returned model is dropped because it belongs to the template; the test looks at the
    // copy's parts.
    Art::BuildRunnerModel(enemy->transform(), Art::EnemyLook());
    const GameObject* copy = engine::Instantiate(enemy);
    const GameObject* model = Child(copy, 0);
    for (const engine::SkinnedMeshRenderer* skinned : model->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) {
        for (const engine::Ref<engine::Transform>& bone : skinned->bones) {
            ASSERT_TRUE(bone);
            // A reference still pointing into the template fails here, as the template's bones are
            // not below the copy's model.
            EXPECT_TRUE(bone->IsChildOf(model->transform())) << bone->name();
        }
    }
}

// A wrong bind pose throws a part across the body the moment the renderer skins it.
TEST_F(ArtRunnerRig, AtRestEverySkinnedVertexStaysWhereTheMeshPutsIt) {
    GameObject* runner = GameObject::Create("Runner");
    // The player's look with a full costume mesh in place of its own, so that the base body and a
    // costume are both tested on one rig.
    Art::RunnerLook look = Art::PlayerLook();
    const Art::CostumeArt robot = Art::MakeCostumeArt(7, "Robot");
    look.costumeMesh = robot.mesh;
    const Art::RunnerModel built = Art::BuildRunnerModel(runner->transform(), look);
    for (const engine::SkinnedMeshRenderer* skinned : {built.body, built.costume}) {
        const engine::Mesh& mesh = *skinned->sharedMesh;
        ASSERT_EQ(mesh.boneIndices.size(), mesh.positions.size());
        for (size_t i = 0; i < mesh.positions.size(); ++i) {
            const std::uint8_t b = mesh.boneIndices[i];
            // The bind pose takes a vertex from mesh space into the bone's space and the bone's
            // matrix brings it back. At rest, with the runner at the origin, the two cancel: for a
            // bone 0.1 up, one takes 0.1 off and the other adds it again. Using at() makes a bone
            // index beyond either list throw.
            const engine::Matrix4x4 skinning = engine::LocalToWorldMatrix(*skinned->bones.at(b)) * mesh.bindposes.at(b);
            const Vector3 placed = skinning.MultiplyPoint3x4(mesh.positions[i]);
            ASSERT_NEAR((placed - mesh.positions[i]).magnitude(), 0, 1e-5f) << mesh.name << " vertex " << i;
        }
    }
}

TEST_F(ArtRunnerRig, EveryFigureStandsAQuarterUnitTallOnItsFeetFacingForward) {
    const Extent body = HeightOf(*Art::BaseBodyMesh());
    EXPECT_NEAR(body.low, 0, 1e-4f);
    EXPECT_NEAR(body.high, Art::kRunnerHeight, 0.01f);
    // Starts at the first full-body costume, since only those must reach from the ground to the
    // head by themselves.
    for (int id = Art::kFirstFullBodyCostume; id < Art::kCostumeCount; ++id) {
        SCOPED_TRACE(id);
        const Extent figure = HeightOf(*Art::MakeCostumeArt(id, "figure").mesh);
        EXPECT_NEAR(figure.low, 0, 0.002f) << "feet on the ground";
        EXPECT_GT(figure.high, Art::kRunnerHeight - 0.01f);
        EXPECT_LT(figure.high, Art::kRunnerHeight + 0.05f) << "hats and horns may stand a little over";
    }
    // The eyes are on the +z side of the head.
    const engine::Mesh& mesh = *Art::BaseBodyMesh();
    // Vertices of one paint share one UV, so an exact comparison picks out the eyes.
    const engine::Vector2 eye = Art::PaintUv(Art::Paint::Eye);
    int eyes = 0;
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        if (mesh.uvs[i].x != eye.x || mesh.uvs[i].y != eye.y) continue;
        ++eyes;
        EXPECT_GT(mesh.positions[i].z, 0.02f);
    }
    // Without this, a body with no eye vertices would pass, as the loop would have checked
    // nothing.
    EXPECT_GT(eyes, 0);
}
