/*
 * Assembles a one-map game scene in code and keeps raw pointers to its objects in the fixture,
 * where tests inspect or alter them before the first frame. Create appends to points and boxParts,
 * so a test calls it once. The remaining helpers read results back: kinds from the map's item
 * list, free points from the points' own active flags.
 */
#include "map/MapSetupScene.h"

#include "data/RemoteDataController.h"
#include "map/Item.h"
#include "scenes/templates/GameTemplates.h"
#include "support/GameRecords.h"
#include "ui/UIController.h"

#include <algorithm>
#include <string>

using engine::GameObject;

MapSetupScene::MapSetupScene() : SceneTest(RunOptions::Seeded(5)) {}

DataLevel MapSetupScene::Level() {
    DataLevel record = test_kit::LevelRecord();
    record.Gem_Collect = 2;
    record.CD_Booster_Trap = 3;
    return record;
}

MapSetup& MapSetupScene::Create() {
    world.BeginBatch();
    GameObject::Create("RemoteDataController")->AddComponent<RemoteDataController>()->levelData = {level};
    hud = GameObject::Create("UI")->AddComponent<UIController>();
    player = GameObject::Create("Player");
    enemy = GameObject::Create("Enemy");

    map = GameObject::Create("Map1");
    setup = map->AddComponent<MapSetup>();
    GameObject* group = GameObject::Create("Items", map->transform());
    for (int i = 0; i < spawnPointCount; ++i) {
        points.push_back(GameObject::Create("Point" + std::to_string(i), group->transform()));
        // Points stand 0.3 apart along x, so point 3 is at x = 0.9 and a pickup's position tells
        // which point it took.
        points.back()->transform()->SetLocalPosition({0.3f * static_cast<float>(i), 0.0f, 1.0f});
    }
    setup->groupItem = group;
    setup->posPlayer = GameObject::Create("PlayerStart", map->transform())->transform();
    setup->posPlayer->SetLocalPosition({0.0f, 0.0f, -1.0f});
    for (float x : {-0.5f, 0.5f}) {
        GameObject* start = GameObject::Create("EnemyStart", map->transform());
        start->transform()->SetLocalPosition({x, 0.0f, 1.5f});
        setup->posEnemy.emplace_back(start->transform());
    }
    // One part at rest and one already turned, because the box turn treats the two cases
    // differently.
    for (float yaw : {0.0f, 30.0f}) {
        GameObject* box = GameObject::Create("Box", map->transform());
        boxParts.push_back(GameObject::Create("Part", box->transform())->transform());
        boxParts.back()->SetLocalEulerAngles({0, yaw, 0});
        setup->objBoxAlpha.emplace_back(box);
    }
    map->SetActive(false);  // GameManager activates the level's map

    manager = GameObject::Create("GameManager")->AddComponent<GameManager>();
    manager->player = player;
    manager->enemys = {enemy};
    manager->maps = {map};
    FillGameManagerTemplates(*manager);
    world.EndBatch();
    return *setup;
}

// Needs a root whose first child carries an Item; nothing here checks for a missing one.
ItemType MapSetupScene::KindOf(const GameObject* root) {
    return root->transform()->GetChild(0)->gameObject()->GetComponent<Item>()->ItemType;
}

std::vector<ItemType> MapSetupScene::PlacedKinds() const {
    std::vector<ItemType> kinds;
    // Kinds come in list order and include entries of pickups already taken, so a respawned bomb
    // shows up twice.
    for (const auto& root : *setup->listItem) kinds.push_back(KindOf(root.get()));
    return kinds;
}

int MapSetupScene::FreePoints() const {
    // A claimed point is switched off itself. Its own flag is read, so an inactive map above it
    // does not change the count.
    return static_cast<int>(std::count_if(points.begin(), points.end(), [](const GameObject* p) { return p->activeSelf(); }));
}
