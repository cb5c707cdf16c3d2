#include "scenes/GameScene.h"

#include "core/CheckDevice.h"
#include "data/DataGame.h"
#include "data/GameTables.h"
#include "flow/GameManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/scene/World.h"
#include "runners/Enemy.h"
#include "runners/PlayerController.h"
#include "scenes/Backdrop.h"
#include "scenes/CostumeCatalogue.h"
#include "scenes/ThemeTextures.h"
#include "scenes/ads/AdObjects.h"
#include "scenes/feedback/PlayFeedback.h"
#include "scenes/art/GameSounds.h"
#include "scenes/art/RunnerController.h"
#include "scenes/hud/GameHud.h"
#include "scenes/maps/GameLayers.h"
#include "scenes/maps/MapLoader.h"
#include "scenes/runners/EnemyRig.h"
#include "scenes/runners/PlayerRig.h"
#include "scenes/screens/Panels.h"
#include "services/ControlAds.h"
#include "scenes/templates/GameTemplates.h"
#include "scenes/templates/GhostTemplate.h"
#include "ui/Setting.h"
#include "ui/TutorialManager.h"
#include "ui/UIController.h"

#include <filesystem>
#include <string>

namespace {

using engine::GameObject;

constexpr float kSeeThroughAlpha = 0.3f;

void BuildCamera(GameManager& manager, GameObject* player) {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    auto* lens = camera->AddComponent<engine::Camera>();
    lens->fogStart = kBackdropFogStart;
    lens->fogEnd = kBackdropFogEnd;
    lens->skyGradient = kBackdropSkyGradient;
    GameObject* rig = GameObject::Create("CM vcam", camera->transform());
    auto* virtualCamera = rig->AddComponent<engine::VirtualCamera>();
    virtualCamera->follow = player->transform();
    rig->AddComponent<engine::VirtualCameraBody>();
    rig->AddComponent<engine::VirtualCameraAim>();
    manager.virtualCamera = virtualCamera;
}

engine::AudioSource* BuildMusic() {
    auto* music = GameObject::Create("Music")->AddComponent<engine::AudioSource>(engine::GameClip(engine::GameSound::Music));
    music->SetLoop(true);
    music->SetVolume(0.5f);
    music->SetPlayOnAwake(true);
    return music;
}

void BuildLighting() {
    GameObject* sun = GameObject::Create("Directional Light");
    sun->transform()->SetEulerAngles({50, -30, 0});
    auto* light = sun->AddComponent<engine::Light>();
    GameObject::Create("CheckDevice")->AddComponent<CheckDevice>()->light = light;
}

// The HUD's canvas carries the main screen over the HUD and the gem counter over both; the start
// scene, the end screens and the messages have canvases of their own.
void BuildScreens(UIController& ui, TutorialManager& tutorial, Setting& setting, engine::Canvas& mainCanvas) {
    BuildMainScreenPanel(ui, setting, mainCanvas.transform());
    BuildGuide(ui, ui.UIPlayGame->transform());  // goes with the HUD
    BuildDiamondCounter(ui, mainCanvas.transform());
    BuildSettingsPanel(ui, setting, mainCanvas.transform());
    BuildTutorialOverlays(tutorial, mainCanvas.transform());
    BuildStartScene(ui);
    BuildEndScreens(ui);
    BuildScreenTemplates(ui, mainCanvas);
}

}  // namespace

std::filesystem::path ShippedMapsDir() { return std::filesystem::path(VAULTER_ASSET_DIR) / "maps"; }

// The reward screens dress and pose the player's own model as their preview.
void BuildRewardScreens(UIController& ui, const GameManager& manager, PlayerController& player,
                        const DataCharacterPtr& catalogue) {
    const ShopPreview preview{manager.skinnedMeshPlayer, manager.baseCharacter, player.anim, player.basePlayer};
    BuildShopPanel(ui, preview, catalogue);
    BuildWheelPanel(ui, catalogue);
    BuildDailyPanel(ui, *catalogue);
    BuildUnlockSkinDialog(ui, *catalogue);
    BuildChestPanel(ui, catalogue);
}

void BuildGameScene(const std::filesystem::path& mapsDir) {
    GameLayers::Register();
    BuildLighting();
    // Always active, so the saved sound and music choices hold from the scene's start.
    auto* setting = GameObject::Create("Setting")->AddComponent<Setting>();
    setting->music = BuildMusic();
    DataCharacterPtr catalogue = BuildCostumeCatalogue();
    GameObject::Create("DataGame")->AddComponent<DataGame>()->dataCharacter = catalogue;
    // The facade's "no video" message shows on the screen that asked.
    BuildControlAds().showMessager = [](std::string_view text) {
        if (UIController* ui = UIController::Instance()) ui->ShowMessager(std::string(text));
    };
    // The tutorial decides at creation what the main screen holds back, before the UI is enabled.
    auto* tutorial = GameObject::Create("TutorialManager")->AddComponent<TutorialManager>();
    auto* ui = GameObject::Create("UIController")->AddComponent<UIController>();
    const GameHud hud = BuildGameHud(*ui);
    BuildScreens(*ui, *tutorial, *setting, *hud.mainUICanvas);

    // The scene is built in one batch: every reference below is set before any Awake runs.
    GameObject* managerObject = GameObject::Create("GameManager");
    auto* manager = managerObject->AddComponent<GameManager>();
    manager->dataCharacter = catalogue;
    ui->gameManager = manager;

    GameObject* ghost = BuildGhostTemplate(catalogue, Art::RunnerController());
    GameObject* player = BuildPlayer(*manager, {ghost, hud.joystick, hud.mainUICanvas});
    BuildCamera(*manager, player);
    BuildRewardScreens(*ui, *manager, *player->GetComponent<PlayerController>(), catalogue);

    GameObject* enemyTemplate = BuildEnemyTemplate(ghost);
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
    // Faint enough that the runner behind reads clearly, strong enough that the wall still shows.
    manager->materialAlpha->color = {1.0f, 1.0f, 1.0f, kSeeThroughAlpha};
    manager->materialGround = std::make_shared<engine::Material>();
    // Maps share the themed materials, so GameManager's theming reaches every wall.
    const MapMaterials materials{manager->materialMap, manager->materialAlpha, manager->materialGround};
    BuildBackdrop({manager->materialMap, manager->materialGround, themes.textures});
    for (GameObject* map : LoadMaps(mapsDir, kMapCount, materials)) {
        manager->maps.emplace_back(map);
    }
    FillGameManagerTemplates(*manager);
    setting->sound = BuildPlayFeedback()->GetComponent<engine::AudioSource>();
}
