#include "scenes/GameScene.h"

#include "core/CheckDevice.h"
#include "core/DataGame.h"
#include "flow/GameManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/GameSounds.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/scene/World.h"
#include "runners/AnimationFunction.h"
#include "runners/Enemy.h"
#include "runners/PlayerController.h"
#include "scenes/CostumeCatalogue.h"
#include "scenes/ThemeTextures.h"
#include "scenes/art/RunnerRig.h"
#include "scenes/maps/GameLayers.h"
#include "scenes/maps/MapLoader.h"
#include "scenes/templates/GameTemplates.h"
#include "ui/UIController.h"

#include <filesystem>
#include <string>

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr int kMapCount = 5;

// A runner: the root moves; its first child is the posed model, whose ring shows during play.
Art::RunnerModel BuildRunner(GameObject* root, const Art::RunnerLook& look) {
    Art::RunnerModel model = Art::BuildRunnerModel(root->transform(), look);
    model.model->AddComponent<AnimationFunction>()->transformCircle = model.circle->transform();
    return model;
}

GameObject* BuildPlayer(GameManager& manager) {
    GameObject* player = GameObject::Create("Player");
    player->SetTag("Player");
    const Art::RunnerModel model = BuildRunner(player, Art::PlayerLook());
    // On the menu the runner faces the close-up camera; running turns the model back to zero.
    model.model->transform()->SetLocalEulerAngles({0, 180, 0});
    GameObject* hp = GameObject::Create("HpBar", player->transform());
    hp->SetActive(false);
    auto* controller = player->AddComponent<PlayerController>();
    controller->objHp = hp;
    manager.player = player;
    manager.baseCharacter = model.baseBody;
    manager.skinnedMeshPlayer = model.costume;
    return player;
}

GameObject* BuildEnemyTemplate() {
    GameObject* enemy = GameObject::CreateTemplate("Enemy");
    enemy->SetTag("enermy");
    BuildRunner(enemy, Art::EnemyLook());
    enemy->AddComponent<Enemy>();
    return enemy;
}

void BuildCamera(GameManager& manager, GameObject* player) {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
    GameObject* rig = GameObject::Create("CM vcam", camera->transform());
    auto* virtualCamera = rig->AddComponent<engine::VirtualCamera>();
    virtualCamera->follow = player->transform();
    rig->AddComponent<engine::VirtualCameraBody>();
    rig->AddComponent<engine::VirtualCameraAim>();
    manager.virtualCamera = virtualCamera;
}

void BuildMusic() {
    auto* music = GameObject::Create("Music")->AddComponent<engine::AudioSource>(engine::GameClip(engine::GameSound::Music));
    music->SetLoop(true);
    music->SetVolume(0.5f);
    music->SetPlayOnAwake(true);
}

void BuildLighting() {
    GameObject* sun = GameObject::Create("Directional Light");
    sun->transform()->SetEulerAngles({50, -30, 0});
    auto* light = sun->AddComponent<engine::Light>();
    GameObject::Create("CheckDevice")->AddComponent<CheckDevice>()->light = light;
}

}  // namespace

void BuildGameScene() {
    GameLayers::Register();
    BuildLighting();
    BuildMusic();
    DataCharacterPtr catalogue = BuildCostumeCatalogue();
    GameObject::Create("DataGame")->AddComponent<DataGame>()->dataCharacter = catalogue;
    GameObject::Create("UIController")->AddComponent<UIController>();

    // The scene is built in one batch: every reference below is set before any Awake runs.
    GameObject* managerObject = GameObject::Create("GameManager");
    auto* manager = managerObject->AddComponent<GameManager>();
    manager->dataCharacter = catalogue;

    GameObject* player = BuildPlayer(*manager);
    BuildCamera(*manager, player);

    GameObject* enemyTemplate = BuildEnemyTemplate();
    manager->pr_Enemy = enemyTemplate;
    GameObject* firstEnemy = engine::Instantiate(enemyTemplate);
    firstEnemy->SetName("Enemy");
    firstEnemy->GetComponent<Enemy>()->gameManager = manager;
    manager->enemys.emplace_back(firstEnemy);

    MapThemes themes = BuildMapThemes();
    manager->textureMap = themes.textures;
    manager->colorsGround = themes.ground;
    manager->colorsCamera = themes.sky;
    manager->materialMap = std::make_shared<engine::Material>();
    manager->materialAlpha = std::make_shared<engine::Material>();
    manager->materialAlpha->blend = engine::BlendMode::Transparent;
    manager->materialGround = std::make_shared<engine::Material>();
    // Maps share the themed materials, so GameManager's theming reaches every wall.
    const MapMaterials materials{manager->materialMap, manager->materialAlpha, manager->materialGround};
    for (GameObject* map : LoadMaps(std::filesystem::path(VAULTER_ASSET_DIR) / "maps", kMapCount, materials)) {
        manager->maps.emplace_back(map);
    }
    FillGameManagerTemplates(*manager);
}
