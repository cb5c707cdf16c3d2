/*
 * Builds small scenes in a World and checks the FramePlan that FramePlanner makes of them: what is
 * batched, culled, sorted, skinned and lit. Batches point into instance and bone arrays shared by
 * the whole plan. The planner remembers the frame before: a new or moved caster counts as moving
 * in the next Build and as still in the one after, so some tests build more than once. plan.opaque
 * keeps opaque renderers wherever the camera looks, for the light's sake, while plan.opaqueInView
 * holds what the camera itself draws.
 */
#include "platform/render/FramePlanner.h"
#include "platform/render/Light.h"
#include "platform/render/StillCasters.h"
#include "platform/scene/World.h"
#include "platform/window/Screen.h"
#include "platform/render/RenderFixtures.h"
#include "run/RunServices.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;
using namespace render_test;

namespace {

class RenderPlan : public ::testing::Test {
protected:
    RenderPlan() {
        camera = AddMainCamera({0, 3, -6}, {0, 0, 0});
    }

    // Refills the same plan each time, so a reference to a batch or instance from an earlier call
    // must not be used after the next.
    const FramePlan& Build() {
        planner.Build(world, plan);
        return plan;
    }
    // Tells a renderer's place only for instanced batches: a merged mesh has its vertices in world
    // space already and an identity matrix here.
    Vector3 InstancePosition(const DrawBatch& batch, int i) const {
        return plan.instances[static_cast<size_t>(batch.firstInstance + i)].translation();
    }

    RunServices services;
    World world;
    Camera* camera = nullptr;
    FramePlanner planner;
    FramePlan plan;
};

}  // namespace

TEST_F(RenderPlan, RenderersSharingMeshAndMaterialDrawAsOneInstancedBatch) {
    const MeshPtr box = BoxMesh({1, 1, 1});
    const MaterialPtr brick = Solid({0.8f, 0.4f, 0.3f});
    for (int i = 0; i < 40; ++i) AddMesh(box, brick, {static_cast<float>(i), 0, 0});
    Build();
    ASSERT_EQ(plan.opaque.size(), 1u);
    const DrawBatch& batch = plan.opaque[0];
    EXPECT_EQ(batch.mesh, box);
    EXPECT_EQ(batch.instanceCount, 40);
    for (int i = 0; i < 40; ++i) EXPECT_EQ(InstancePosition(batch, i), Vector3(static_cast<float>(i), 0, 0));
}

TEST_F(RenderPlan, BatchesSplitByMaterialAndShadowCasting) {
    const MeshPtr box = BoxMesh({1, 1, 1});
    const MaterialPtr red = Solid({1, 0, 0});
    const MaterialPtr blue = Solid({0, 0, 1});
    // Each pass adds one renderer to each of three groups: red casting, blue casting and red not
    // casting. Two passes give three batches of two, and only the first two groups cast shadows.
    for (int i = 0; i < 2; ++i) {
        AddMesh(box, red, {0, 0, 0});
        AddMesh(box, blue, {1, 0, 0});
        AddMesh(box, red, {2, 0, 0})->shadowCastingMode = ShadowCastingMode::Off;
    }
    Build();
    ASSERT_EQ(plan.opaque.size(), 3u);
    for (const DrawBatch& b : plan.opaque) EXPECT_EQ(b.instanceCount, 2);
    EXPECT_EQ(std::count_if(plan.opaque.begin(), plan.opaque.end(), [](const DrawBatch& b) { return b.castsShadow; }), 2);
}

TEST_F(RenderPlan, TheBackdropBatchesApartFromTheOpaqueScene) {
    const MeshPtr box = BoxMesh({1, 1, 1});
    const MaterialPtr walls = Solid({0.8f, 0.4f, 0.3f});
    for (int i = 0; i < 2; ++i) {
        AddMesh(box, walls, {static_cast<float>(i), 0, 0});
        AddMesh(box, walls, {static_cast<float>(i), 0, 9})->backdrop = true;
        // Drawn once each and small: merged, but never with the play's own walls.
        AddMesh(BoxMesh({1, 2, 1}), walls, {static_cast<float>(i), 0, 2});
        AddMesh(BoxMesh({1, 3, 1}), walls, {static_cast<float>(i), 0, 12})->backdrop = true;
    }
    Build();
    ASSERT_EQ(plan.opaque.size(), 2u);
    ASSERT_EQ(plan.backdrop.size(), 2u);
    for (const DrawBatch& b : plan.backdrop) {
        // Two instances mean the shared box, placed by its matrices; the other batch is the merged
        // one, read by its vertices. The backdrop lies at z 9 and 12 and the play at 0 and 2, so a
        // limit of 8 tells them apart.
        const Vector3 at = b.instanceCount == 2 ? InstancePosition(b, 0) : b.mesh->positions.front();
        EXPECT_GT(at.z, 8) << b.mesh->name;
    }
}

TEST_F(RenderPlan, UniqueSmallMeshesMergeIntoOneWorldSpaceMeshRebuiltOnlyWhenTheyChange) {
    const MaterialPtr wall = Solid({0.6f, 0.6f, 0.6f});
    std::vector<MeshRenderer*> walls;
    for (int i = 0; i < 40; ++i) {
        // Each wall has its own height and so its own mesh, which makes it fit for merging rather
        // than instancing. A box has 24 vertices, four for each of six faces.
        walls.push_back(AddMesh(BoxMesh({0.2f, 1.0f + 0.1f * static_cast<float>(i), 2.0f}), wall, {2.0f * static_cast<float>(i), 0, 0}));
    }
    walls[1]->transform()->SetEulerAngles({0, 90, 0});
    Build();  // new casters count as moving: the next frame has them standing still
    Build();
    ASSERT_EQ(plan.opaque.size(), 1u);
    const MeshPtr merged = plan.opaque[0].mesh;
    ASSERT_EQ(merged->positions.size(), 40u * 24u);
    EXPECT_EQ(plan.instances[static_cast<size_t>(plan.opaque[0].firstInstance)].m, Matrix4x4::Identity().m);
    // Wall 1's +x face, turned a quarter: its normal now points to -z, its centre at (2, 0, -0.1).
    EXPECT_NEAR(merged->normals[24].z, -1.0f, 1e-5f);
    // Wall 1 starts at vertex 24, and 24 and 26 are opposite corners of that face, so their z
    // values add up to twice the centre's: 2 * -0.1 = -0.2.
    EXPECT_NEAR(merged->positions[24].z + merged->positions[26].z, -0.2f, 1e-5f);

    const int version = merged->version;
    Build();
    EXPECT_EQ(plan.opaque[0].mesh, merged);
    EXPECT_EQ(merged->version, version) << "nothing moved: the GPU copy stays";

    // The moved wall leaves the merged mesh, which is rebuilt in place: the same object now holds
    // 39 * 24 = 936 vertices, and its raised version marks the GPU copy as stale.
    walls[5]->transform()->SetPosition({0, 1, 0});
    Build();
    EXPECT_GT(merged->version, version);
    ASSERT_EQ(plan.opaque.size(), 2u) << "the moving wall batches apart from the still ones";
    EXPECT_EQ(merged->positions.size(), 39u * 24u);
}

TEST_F(RenderPlan, OnlyActiveEnabledRenderersWithGeometryAreDrawn) {
    const MeshPtr box = BoxMesh({1, 1, 1});
    const MaterialPtr grey = Solid({0.5f, 0.5f, 0.5f});
    AddMesh(box, grey, {0, 0, 0})->gameObject()->SetActive(false);
    AddMesh(box, grey, {0, 0, 0})->SetEnabled(false);
    Destroy(AddMesh(box, grey, {0, 0, 0})->gameObject());
    AddMesh(std::make_shared<Mesh>(), grey, {0, 0, 0});
    AddMesh(box, grey, {0, 0, 0})->mesh = nullptr;
    world.Frame(0.02f);
    Build();
    EXPECT_TRUE(plan.opaque.empty());

    MeshRenderer* plain = AddMesh(box, nullptr, {0, 0, 0});
    Build();
    ASSERT_EQ(plan.opaque.size(), 1u);
    EXPECT_EQ(plan.opaque[0].material->color, Color::white()) << "no material: plain white";
    plain->gameObject()->SetActive(false);
    plain->gameObject()->SetActive(true);
    Build();
    EXPECT_EQ(plan.opaque.size(), 1u) << "re-enabled once, listed once";
}

TEST_F(RenderPlan, TransparentRenderersDrawBackToFrontAndNeighboursShareABatch) {
    const MeshPtr pane = BoxMesh({1, 1, 0.1f});
    const MaterialPtr glass = Solid({1, 1, 1, 0.5f}, BlendMode::Transparent);
    const MaterialPtr tinted = Solid({0, 1, 0, 0.5f}, BlendMode::Transparent);
    // Seen from z = -6, the order is 7, 6, 4, 1. The glass at 7 and 6 is adjacent and shares a
    // batch; the glass at 1 needs its own, since joining them would draw it before the tinted pane
    // behind it and blend wrongly.
    AddMesh(pane, glass, {0, 0, 1});
    AddMesh(pane, tinted, {0, 0, 4});
    AddMesh(pane, glass, {0, 0, 6});
    AddMesh(pane, glass, {0, 0, 7});
    Build();
    EXPECT_TRUE(plan.opaque.empty());
    ASSERT_EQ(plan.transparent.size(), 3u);
    EXPECT_EQ(plan.transparent[0].instanceCount, 2);
    EXPECT_EQ(InstancePosition(plan.transparent[0], 0).z, 7);
    EXPECT_EQ(InstancePosition(plan.transparent[0], 1).z, 6);
    EXPECT_EQ(plan.transparent[1].material, tinted);
    EXPECT_EQ(InstancePosition(plan.transparent[2], 0).z, 1);
    EXPECT_FALSE(plan.transparent[0].castsShadow);
}

TEST_F(RenderPlan, SkinnedPartsFollowTheirBonesAndMissingBonesTheRenderer) {
    auto mesh = BoxMesh({0.1f, 0.1f, 0.1f});
    mesh->boneIndices.assign(mesh->positions.size(), 0);
    // Half of the vertices use bone 2, though the renderer lists only bones 0 and 1 and the mesh
    // has one bind pose.
    std::fill(mesh->boneIndices.begin() + 12, mesh->boneIndices.end(), 2);
    mesh->bindposes = {Matrix4x4::TRS({0, -1, 0}, Quaternion::identity(), Vector3::one())};

    GameObject* model = GameObject::Create("Model");
    model->transform()->SetPosition({5, 0, 0});
    GameObject* hip = GameObject::Create("Hip", model->transform());
    hip->transform()->SetLocalPosition({0, 1, 0});
    hip->transform()->SetLocalEulerAngles({0, 90, 0});
    auto* skin = model->AddComponent<SkinnedMeshRenderer>();
    skin->sharedMesh = mesh;
    skin->material = Solid({1, 0.5f, 0});
    skin->bones = {hip->transform(), nullptr};

    Build();
    ASSERT_EQ(plan.opaque.size(), 1u);
    const DrawBatch& batch = plan.opaque[0];
    // The palette is filled to kMaxBones however few bones are listed, so an index past the list
    // still reads a matrix of this renderer.
    ASSERT_EQ(batch.boneCount, FramePlanner::kMaxBones);
    const Matrix4x4& hipPalette = plan.bones[static_cast<size_t>(batch.firstBone)];
    // The bind pose takes (0, 1, 0) to the origin, and the hip stands at (5, 0, 0) + (0, 1, 0), so
    // the point ends at (5, 1, 0).
    const Vector3 moved = hipPalette.MultiplyPoint3x4({0, 1, 0});  // bind pose undone, then the hip
    EXPECT_NEAR(moved.x, 5, 1e-5f);
    EXPECT_NEAR(moved.y, 1, 1e-5f);
    EXPECT_NEAR(hipPalette.MultiplyVector({1, 0, 0}).z, -1, 1e-5f) << "turned with the hip";
    // Bone 1 is null, and 2 and 31 are beyond the list: each falls back to the renderer's own
    // place.
    for (int bone : {1, 2, 31}) {
        EXPECT_EQ(plan.bones[static_cast<size_t>(batch.firstBone + bone)].translation(), Vector3(5, 0, 0));
    }

    skin->bones.clear();
    Build();
    EXPECT_EQ(plan.opaque[0].boneCount, 0) << "without bones it is a plain mesh at the renderer";
}

// The camera at (0, 3, -6) looks at the origin; the casters it cannot see stay in the light's list.
TEST_F(RenderPlan, TheCameraDrawsOnlyTheInstancesItsViewMayHold) {
    struct Case {
        const char* what;
        MeshPtr mesh;
        std::vector<Vector3> at;
        std::vector<Vector3> seen;
    };
    // The long wall at x = 21 reaches from 1 to 41, so a test of its centre alone would drop it
    // though its near end is in view.
    const MeshPtr box = BoxMesh({1, 1, 1});
    const std::vector<Case> cases = {
        {"all in view", box, {{0, 0, 0}, {1, 0, 2}}, {{0, 0, 0}, {1, 0, 2}}},
        {"partly in view", box, {{0, 0, -30}, {0, 0, 1}, {100, 0, 0}, {0, 40, 0}}, {{0, 0, 1}}},
        {"out of view", box, {{0, 0, -30}, {0, 0, 200}}, {}},
        {"a long wall whose middle is out of view", BoxMesh({40, 1, 1}), {{21, 0, 0}, {0, 0, -30}}, {{21, 0, 0}}},
    };
    std::vector<MaterialPtr> materials;
    for (const Case& c : cases) {
        materials.push_back(Solid({0.5f, 0.5f, 0.5f}));
        for (const Vector3& at : c.at) AddMesh(c.mesh, materials.back(), at);
    }
    Build();
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        const auto ofCase = [&](const DrawBatch& b) { return b.material == materials[i]; };
        const auto lit = std::find_if(plan.opaque.begin(), plan.opaque.end(), ofCase);
        ASSERT_NE(lit, plan.opaque.end());
        EXPECT_EQ(lit->instanceCount, static_cast<int>(cases[i].at.size())) << "every caster stays in the light's view";
        const auto seen = std::find_if(plan.opaqueInView.begin(), plan.opaqueInView.end(), ofCase);
        // A batch with nothing in view is left out altogether instead of staying with no
        // instances.
        if (cases[i].seen.empty()) {
            EXPECT_EQ(seen, plan.opaqueInView.end());
            continue;
        }
        ASSERT_NE(seen, plan.opaqueInView.end());
        std::vector<Vector3> drawn;
        for (int k = 0; k < seen->instanceCount; ++k) drawn.push_back(InstancePosition(*seen, k));
        EXPECT_EQ(drawn, cases[i].seen);
    }
    EXPECT_EQ(plan.opaqueInView.size(), 3u);
}

TEST_F(RenderPlan, OpaqueAndBackdropDrawNearToFarAndWhatIsOutOfViewIsLeftOut) {
    const MeshPtr box = BoxMesh({1, 1, 1});
    // Each box has its own material and so its own batch, which lets the order of batches show the
    // sorting. Near to far lets the depth test reject hidden pixels early; z = -30 is behind the
    // camera and drops out.
    for (float z : {8.0f, 2.0f, 5.0f}) AddMesh(box, Solid({0.5f, 0.5f, 0.5f}), {0, 0, z});
    for (float z : {60.0f, 30.0f, -30.0f}) AddMesh(box, Solid({0.2f, 0.2f, 0.2f}), {0, 0, z})->backdrop = true;
    AddMesh(box, Solid({1, 1, 1, 0.5f}, BlendMode::Transparent), {0, 0, -30});
    Build();
    const auto depths = [this](const std::vector<DrawBatch>& batches) {
        std::vector<float> z;
        for (const DrawBatch& b : batches) z.push_back(InstancePosition(b, 0).z);
        return z;
    };
    EXPECT_EQ(depths(plan.opaqueInView), (std::vector<float>{2, 5, 8}));
    EXPECT_EQ(depths(plan.backdrop), (std::vector<float>{30, 60}));
    EXPECT_TRUE(plan.transparent.empty());
}

TEST_F(RenderPlan, ASkinnedPartIsInViewWhereItsBonesAre) {
    auto mesh = BoxMesh({0.5f, 0.5f, 0.5f});
    mesh->boneIndices.assign(mesh->positions.size(), 0);
    GameObject* model = GameObject::Create("Model");
    model->transform()->SetPosition({0, 0, -30});  // behind the camera
    GameObject* hand = GameObject::Create("Hand", model->transform());
    // SetPosition works in world space, so the hand is in front of the camera while its parent
    // stays behind it. Culling by the renderer's own place would lose the part.
    hand->transform()->SetPosition({0, 1, 0});
    auto* skin = model->AddComponent<SkinnedMeshRenderer>();
    skin->sharedMesh = mesh;
    skin->bones = {hand->transform()};
    Build();
    EXPECT_EQ(plan.opaqueInView.size(), 1u);

    hand->transform()->SetPosition({0, 1, -30});
    Build();
    EXPECT_TRUE(plan.opaqueInView.empty());
    EXPECT_EQ(plan.opaque.size(), 1u);
}

TEST_F(RenderPlan, TheLightGivesDirectionColourAndAShadowBoxAroundTheCasters) {
    AddMesh(GroundMesh(4), Solid({0.5f, 0.5f, 0.5f}), {0, 0, 0});
    AddMesh(BoxMesh({1, 2, 1}), Solid({1, 0, 0}), {1, 1, 0});
    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetEulerAngles({50, -30, 0});
    auto* light = sun->AddComponent<Light>();
    light->intensity = 2.0f;
    light->color = {1, 0.5f, 0.25f};

    Build();
    ASSERT_TRUE(plan.light.present);
    EXPECT_TRUE(plan.light.shadows);
    const Vector3 forward = sun->transform()->forward();
    EXPECT_NEAR(Vector3::Distance(plan.light.direction, forward), 0, 1e-5f);
    // Intensity scales red, green and blue, 2 * (1, 0.5, 0.25), and leaves alpha at 1.
    EXPECT_EQ(plan.light.color, Color(2, 1, 0.5f, 1));
    // The first two corners are the ground's, 4 wide about the origin, the others the top and
    // bottom of the box at (1, 1, 0). Nothing is divided by w, as a directional light's projection
    // is parallel and leaves w at 1.
    for (const Vector3& corner : {Vector3{-2, 0, -2}, Vector3{2, 0, 2}, Vector3{1.5f, 2, 0.5f}, Vector3{0.5f, 0, -0.5f}}) {
        const Vector4 clip = plan.light.shadowViewProjection * Vector4{corner.x, corner.y, corner.z, 1};
        for (float c : {clip.x, clip.y, clip.z}) {
            EXPECT_GE(c, -1.0f);
            EXPECT_LE(c, 1.0f);
        }
    }

    light->shadows = LightShadows::None;
    Build();
    EXPECT_FALSE(plan.light.shadows);
}

TEST_F(RenderPlan, WithoutAMainCameraNothingIsDrawnOnBlack) {
    AddMesh(BoxMesh({1, 1, 1}), Solid({1, 0, 0}), {0, 0, 0});
    // The main camera is found by its tag, so losing the tag is enough to leave the plan without
    // one.
    camera->gameObject()->SetTag("Untagged");
    Build();
    EXPECT_FALSE(plan.hasCamera);
    EXPECT_TRUE(plan.opaque.empty());
    EXPECT_EQ(plan.clearColor, Color::black());
    EXPECT_EQ(plan.DrawCallCount(), 0);
}

TEST_F(RenderPlan, StillShadowCastersKeepTheirKeyWhileMovingOnesBatchApart) {
    const MaterialPtr grey = Solid({0.5f, 0.5f, 0.5f});
    AddMesh(GroundMesh(8), grey, {0, 0, 0});
    MeshRenderer* post = AddMesh(BoxMesh({1, 2, 1}), grey, {1, 1, 0});
    MeshRenderer* runner = AddMesh(BoxMesh({0.5f, 1, 0.5f}, "runner"), grey, {-1, 0.5f, 0});
    GameObject::Create("Sun")->AddComponent<Light>()->transform()->SetEulerAngles({50, -30, 0});
    Build();
    // The runner moves between the two builds, so the second sees the ground and the post at rest
    // and only the runner moving. The key and the kept state are taken from that one.
    runner->transform()->SetPosition({-1, 0.5f, 0.1f});
    Build();
    const std::uint64_t still = plan.light.stillCastersKey;
    StillCasters kept;
    kept.Keep(plan);

    const auto movingBatches = [this] {
        return std::count_if(plan.opaque.begin(), plan.opaque.end(), [](const DrawBatch& b) { return b.moving; });
    };
    runner->transform()->SetPosition({-1, 0.5f, 0.3f});
    camera->transform()->SetPosition({0.1f, 3, -6});  // within the shadow square's step
    Build();
    EXPECT_EQ(movingBatches(), 1);
    EXPECT_EQ(plan.light.stillCastersKey, still);
    EXPECT_TRUE(kept.Same(plan));

    // In the build right after its move the post counts as moving and leaves the still casters,
    // which changes the key. One build later everything is at rest, but the post's new place still
    // differs from what was kept.
    post->transform()->SetPosition({1.5f, 1, 0});
    Build();
    EXPECT_NE(plan.light.stillCastersKey, still) << "a still caster moved";
    Build();
    EXPECT_EQ(movingBatches(), 0);
    EXPECT_FALSE(kept.Same(plan));
    kept.Keep(plan);
    EXPECT_TRUE(kept.Same(plan));

    // No caster moves here, so the difference comes from the camera alone: the shadow square
    // follows it, in steps that the earlier shift of 0.1 did not cross.
    camera->transform()->SetPosition({0.1f, 3, 30});
    Build();
    EXPECT_FALSE(kept.Same(plan)) << "the camera left the shadow square";
}

TEST_F(RenderPlan, OnlyTheMovingCastersTheLightsSquareMayHoldAreDrawnIntoIt) {
    const MaterialPtr grey = Solid({0.5f, 0.5f, 0.5f});
    AddMesh(GroundMesh(8), grey, {0, 0, 0});
    const MeshPtr body = BoxMesh({0.5f, 1, 0.5f}, "runner");
    MeshRenderer* near = AddMesh(body, grey, {-1, 0.5f, 0});
    MeshRenderer* far = AddMesh(body, grey, {0, 0.5f, 40});  // beyond the shadows' reach
    GameObject::Create("Sun")->AddComponent<Light>()->transform()->SetEulerAngles({50, -30, 0});
    Build();
    // Both share one mesh and material and both move, so they could fill one batch of two. Only
    // the near one may stay in the light's list.
    near->transform()->SetPosition({-1, 0.5f, 0.2f});
    far->transform()->SetPosition({0, 0.5f, 40.2f});
    Build();
    ASSERT_EQ(plan.movingInLight.size(), 1u);
    ASSERT_EQ(plan.movingInLight[0].instanceCount, 1);
    EXPECT_EQ(InstancePosition(plan.movingInLight[0], 0), Vector3(-1, 0.5f, 0.2f));
    EXPECT_EQ(plan.light.movingCasters.size(), 1u);
}

TEST_F(RenderPlan, WhatLiesBesideTheLightsSquareIsDrawnWithoutShadowLookups) {
    const MaterialPtr grey = Solid({0.5f, 0.5f, 0.5f});
    AddMesh(GroundMesh(8), grey, {0, 0, 0});
    const MeshPtr tower = BoxMesh({2, 4, 2});
    AddMesh(tower, grey, {0, 0, 40})->backdrop = true;  // far beyond the shadows' reach
    AddMesh(tower, Solid({0.3f, 0.3f, 0.3f}), {0, 0, 2})->backdrop = true;
    auto* sun = GameObject::Create("Sun")->AddComponent<Light>();
    sun->transform()->SetEulerAngles({50, -30, 0});
    Build();
    ASSERT_EQ(plan.backdrop.size(), 2u);
    // The backdrop is sorted near to far, so index 0 is the tower at z = 2, added last, and index
    // 1 the one at z = 40.
    EXPECT_TRUE(plan.backdrop[0].inLight);
    EXPECT_FALSE(plan.backdrop[1].inLight);
    ASSERT_EQ(plan.opaqueInView.size(), 1u);
    EXPECT_TRUE(plan.opaqueInView[0].inLight);

    sun->shadows = LightShadows::None;
    Build();
    EXPECT_TRUE(plan.backdrop[1].inLight) << "without shadows there is no square to be beside";
}
