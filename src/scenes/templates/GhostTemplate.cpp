#include "scenes/templates/GhostTemplate.h"

#include "map/GhostDisable.h"
#include "platform/animation/Animator.h"
#include "platform/render/Renderers.h"
#include "scenes/art/ArtMaterials.h"
#include "scenes/art/Palette.h"
#include "scenes/art/RunnerBody.h"
#include "scenes/art/RunnerSkeleton.h"

#include <string>

namespace {

constexpr engine::Color kGhostCostume{1.0f, 1.0f, 1.0f, 0.45f};
constexpr engine::Color kGhostBase{0.75f, 0.85f, 1.0f, 0.45f};  // tints the base body's palette

engine::SkinnedMeshRenderer* AddSkin(engine::Transform* parent, std::string name) {
    auto* renderer = engine::GameObject::Create(std::move(name), parent)->AddComponent<engine::SkinnedMeshRenderer>();
    renderer->shadowCastingMode = engine::ShadowCastingMode::Off;
    return renderer;
}

}  // namespace

engine::GameObject* BuildGhostTemplate(DataCharacterPtr costumes, engine::ControllerPtr runnerController) {
    engine::GameObject* ghost = engine::GameObject::CreateTemplate("Ghost");
    engine::GameObject* model = engine::GameObject::Create("Model", ghost->transform());
    model->AddComponent<engine::Animator>(std::move(runnerController));
    engine::GameObject* skin = engine::GameObject::Create("Skin", model->transform());

    auto* look = ghost->AddComponent<GhostDisable>();
    look->dataCharacter = std::move(costumes);
    look->meshRendererBase = AddSkin(skin->transform(), "BaseBody");
    look->skinnedMeshCostume = AddSkin(skin->transform(), "Costume");
    // The runner's own bones, second child of the model as on the runner, so the copy holds its pose.
    const std::vector<engine::Ref<engine::Transform>> bones = Art::BuildSkeleton(model->transform());
    look->meshRendererBase->bones = bones;
    look->skinnedMeshCostume->bones = bones;
    look->meshRendererBase->sharedMesh = Art::BaseBodyMesh();
    // The materials are the scene's own, as every ghost retextures the costume one to the costume
    // it copies; the base palette never changes, so it is drawn once.
    static const engine::TexturePtr basePalette = Art::PaletteTexture("GhostBase", Art::BasePalette());
    look->materialAlphaBase = Art::SolidMaterial("GhostBase", kGhostBase);
    look->materialAlphaBase->mainTexture = basePalette;
    look->materialAlphaCostume = Art::SolidMaterial("GhostCostume", kGhostCostume);
    return ghost;
}
