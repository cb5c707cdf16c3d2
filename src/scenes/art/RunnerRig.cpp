/*
 * Assembles a runner in the scene from a look: a model object with the animator, a skeleton, two
 * skinned meshes and a ring on the ground. Body and costume follow the same bones, so one
 * animation moves both and they stay fitted together. BuildRunnerModel hands back the pieces the
 * game needs to reach later.
 */
#include "scenes/art/RunnerRig.h"

#include "scenes/art/ArtMaterials.h"
#include "scenes/art/PrimitiveMeshes.h"
#include "scenes/art/RunnerController.h"
#include "scenes/art/RunnerSkeleton.h"

namespace Art {

namespace {

// Wider than the body, so it shows around the feet from the play camera.
constexpr float kRingDiameter = 0.15f;
// Lifts the flat ring a little, so it does not lie in the same plane as ground at the model's
// origin.
constexpr float kRingLift = 0.01f;

// Both skins get the same bone list in the same order, which the meshes' bone indices depend on.
engine::SkinnedMeshRenderer* AddSkin(engine::Transform* parent, std::string name, const engine::MeshPtr& mesh,
                                     const engine::MaterialPtr& material,
                                     const std::vector<engine::Ref<engine::Transform>>& bones) {
    auto* renderer = engine::GameObject::Create(std::move(name), parent)->AddComponent<engine::SkinnedMeshRenderer>();
    renderer->sharedMesh = mesh;
    renderer->material = material;
    renderer->bones = bones;
    return renderer;
}

// Starts switched off, so whoever wants the ring has to activate it.
engine::GameObject* AddRing(engine::Transform* model, const engine::Color& color) {
    engine::GameObject* ring = engine::GameObject::Create("Circle", model);
    ring->transform()->SetLocalPosition({0, kRingLift, 0});
    ring->transform()->SetLocalScale({kRingDiameter, 1, kRingDiameter});
    auto* renderer = ring->AddComponent<engine::MeshRenderer>();
    renderer->mesh = PrimitiveMeshes::Ring();
    renderer->material = SolidMaterial("runner_ring", color);
    renderer->shadowCastingMode = engine::ShadowCastingMode::Off;
    ring->SetActive(false);
    return ring;
}

}  // namespace

// The skeleton must exist before the skins, which take its bones. The costume renderer is made
// even when the look has no costume, so one can be put on later.
RunnerModel BuildRunnerModel(engine::Transform* runnerRoot, const RunnerLook& look) {
    RunnerModel built;
    built.model = engine::GameObject::Create("Model", runnerRoot);
    engine::Transform* model = built.model->transform();
    built.animator = built.model->AddComponent<engine::Animator>(RunnerController());
    engine::GameObject* skin = engine::GameObject::Create("Skin", model);
    const std::vector<engine::Ref<engine::Transform>> bones = BuildSkeleton(model);
    built.body = AddSkin(skin->transform(), "BaseBody", look.bodyMesh, look.bodyMaterial, bones);
    built.baseBody = built.body->gameObject();
    built.costume = AddSkin(skin->transform(), "Costume", look.costumeMesh, look.costumeMaterial, bones);
    built.circle = AddRing(model, look.ringColor);
    return built;
}

}  // namespace Art
