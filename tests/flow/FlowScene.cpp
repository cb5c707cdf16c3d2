/*
 * Builds the scene in two stages: objects, components and references inside one world batch, then
 * the spawn points and item lists that depend on the map the manager chose. Tests set the inputs
 * and any saved progress first, because Create() reads them while it builds. The event helpers
 * read the in-memory sink that the constructor registers, so they see what the run has reported.
 */
#include "flow/FlowScene.h"

#include "data/PlayerPrefsController.h"
#include "data/PlayerprefSave.h"
#include "data/RemoteDataController.h"
#include "map/Item.h"
#include "map/MapSetup.h"
#include "platform/ads/AdSdk.h"
#include "runners/AnimationFunction.h"
#include "runners/Enemy.h"
#include "runners/PlayerController.h"
#include "support/GameRecords.h"
#include "ui/UIController.h"

#include <algorithm>

using engine::GameObject;
using engine::Vector3;

namespace {

// A runner: the root carries `Runner`, its first child the model with the ground ring.
template <typename Runner>
Runner* MakeRunner(GameObject* root, std::string tag, GameObject** ring = nullptr) {
    // The model must be created first: Create() finds it as child 0 when it adds the costume
    // renderer. The runner component goes on last, when the children and the ring link are in
    // place.
    root->SetTag(std::move(tag));
    GameObject* model = GameObject::Create("Model", root->transform());
    GameObject* circle = GameObject::Create("Circle", root->transform());
    model->AddComponent<AnimationFunction>()->transformCircle = circle->transform();
    if (ring) *ring = circle;
    return root->AddComponent<Runner>();
}

}  // namespace

// The fixed seed makes random picks repeat between runs. The sink has a member initialiser, so it
// already exists when this body registers it.
FlowScene::FlowScene() : SceneTest(RunOptions::Seeded(11)) {
    services.AddAnalyticsSink(analytics);
    services.ads().Init("flow-test");
}

std::vector<DataLevel> FlowScene::Levels(int count) {
    std::vector<DataLevel> records;
    for (int i = 0; i < count; ++i) {
        // Maps are numbered from 1 and repeat: record 5 gets map 1 + 5 % 3 = 3 and 35 seconds.
        records.push_back(test_kit::LevelRecord(1 + i % kMaps, 30 + i));
        records.back().Level = i;
    }
    return records;
}

GameManager& FlowScene::Create() {
    // The manager's references are filled in after its AddComponent call, so the batch stays open
    // until everything is linked.
    world.BeginBatch();
    GameObject::Create("RemoteDataController")->AddComponent<RemoteDataController>()->levelData = levels;
    ui = GameObject::Create("UI")->AddComponent<UIController>();

    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    mainCamera = cameraObject->AddComponent<engine::Camera>();
    GameObject* rig = GameObject::Create("Rig");
    auto* virtualCamera = rig->AddComponent<engine::VirtualCamera>();
    rig->AddComponent<engine::VirtualCameraBody>();
    rig->AddComponent<engine::VirtualCameraAim>();

    GameObject* player = GameObject::Create("Player");
    auto* playerController = MakeRunner<PlayerController>(player, "Player", &playerRing);
    playerHp = GameObject::Create("Hp", player->transform());
    playerController->objHp = playerHp;
    GameObject* base = GameObject::Create("Base", player->transform());
    auto* skin = player->transform()->GetChild(0)->gameObject()->AddComponent<engine::SkinnedMeshRenderer>();
    virtualCamera->follow = player->transform();

    GameObject* enemy = GameObject::Create("Enemy");
    MakeRunner<Enemy>(enemy, "enermy");
    GameObject* enemyTemplate = GameObject::CreateTemplate("EnemyTemplate");
    MakeRunner<Enemy>(enemyTemplate, "enermy");

    costumes = test_kit::CostumeCatalogue(kCostumeCount);

    manager = GameObject::Create("GameManager")->AddComponent<GameManager>();
    // Copied before the batch ends, so changing the fixture's isTest after Create() has no effect
    // on the manager.
    manager->_isTest = isTest;
    manager->dataCharacter = costumes;
    manager->player = player;
    manager->baseCharacter = base;
    manager->skinnedMeshPlayer = skin;
    manager->enemys = {enemy};
    manager->pr_Enemy = enemyTemplate;
    for (int m = 0; m < kMaps; ++m) {
        // Object names count from 1 as the level records do, while the list counts from 0: map 2
        // of a record is maps[1].
        maps.push_back(GameObject::Create("Map" + std::to_string(m + 1)));
        maps.back()->AddComponent<MapSetup>();
        manager->maps.emplace_back(maps.back());
    }
    manager->materialAlpha = std::make_shared<engine::Material>();
    manager->materialGround = std::make_shared<engine::Material>();
    manager->materialMap = std::make_shared<engine::Material>();
    // Textures, ground colours and camera colours share one index per theme. Each theme has its
    // own values, so a mix shows up: theme 2 has ground {0.2, 0.5, 0} and camera {0, 0.2, 0.5}.
    for (int theme = 0; theme < 3; ++theme) {
        manager->textureMap.push_back(std::make_shared<engine::Texture>());
        manager->colorsGround.push_back({0.1f * theme, 0.5f, 0.0f});
        manager->colorsCamera.push_back({0.0f, 0.1f * theme, 0.5f});
    }
    manager->virtualCamera = virtualCamera;
    world.EndBatch();

    // What the active map hands over at its start.
    for (int point = 0; point < spawnPointCount; ++point) {
        spawnPoints.push_back(GameObject::Create("Spawn" + std::to_string(point))->transform());
        // Each point's x equals its index, so an enemy's position tells which point it was given.
        spawnPoints.back()->SetPosition({static_cast<float>(point), 0.0f, 5.0f});
        manager->posInstancEnemy.emplace_back(spawnPoints.back());
    }
    // Without an active map the lists are left as they are. Otherwise the manager and the map
    // share the same list objects, so a removal through one is seen through the other.
    if (const auto* mapSetup = manager->getMapLevel() ? manager->getMapLevel()->GetComponent<MapSetup>() : nullptr) {
        manager->listsDiamond = mapSetup->listDiamond;
        manager->listsItem = mapSetup->listItem;
    }
    return *manager;
}

// Call this before Create(). The first-run mark keeps the saved values from being wiped, and 40
// diamonds differ from the 100 of a fresh install, so a test can tell the two apart. Unlocking
// also makes the costume the current one.
void FlowScene::SaveLaunchedProgress(int level, int costume) {
    PlayerPrefsController::setFirtApp(1);
    PlayerPrefsController::SetLevel(level);
    PlayerPrefsController::SetDiamond(40);
    PlayerprefSave::UnlockCostume(costume);
}

// Needs at least one enemy in the list; front() on an empty vector is undefined, so take the
// reference before a test removes the enemies.
Enemy& FlowScene::SceneEnemy() const { return *manager->enemys.front()->GetComponent<Enemy>(); }

std::vector<std::string> FlowScene::EventNames() const {
    std::vector<std::string> names;
    for (const auto& event : analytics->Events()) names.push_back(event.name);
    return names;
}

// Searches from the newest event backwards and returns null if the name was not reported. The
// result points at the recorded event and is not a copy.
const engine::AnalyticsEvent* FlowScene::LastEvent(std::string_view name) const {
    const auto& events = analytics->Events();
    const auto found = std::find_if(events.rbegin(), events.rend(), [&](const auto& e) { return e.name == name; });
    return found == events.rend() ? nullptr : &*found;
}

int FlowScene::CountEvents(std::string_view name) const {
    const auto& events = analytics->Events();
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const auto& e) { return e.name == name; }));
}

// The item sits on the child, as a picked-up object does. Gem and item lists hold the root, while
// the manager's removal methods are given the child.
engine::GameObject* FlowScene::MakeGem(int id) const {
    GameObject* root = GameObject::Create("Gem");
    GameObject* pickup = GameObject::Create("Pickup", root->transform());
    pickup->AddComponent<Item>()->id = id;
    return root;
}
