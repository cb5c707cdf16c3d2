#include "scenes/templates/GhostTemplate.h"

#include "map/GhostDisable.h"
#include "platform/animation/Animator.h"
#include "platform/render/Renderers.h"
#include "scenes/templates/TemplateLook.h"

#include <string>

namespace {

constexpr engine::Color kGhostCostume{1.0f, 1.0f, 1.0f, 0.45f};
constexpr engine::Color kGhostBase{0.75f, 0.85f, 1.0f, 0.45f};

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
    look->materialAlphaBase = PlaceholderMaterial("GhostBase", kGhostBase);
    look->materialAlphaCostume = PlaceholderMaterial("GhostCostume", kGhostCostume);
    return ghost;
}
