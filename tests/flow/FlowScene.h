#pragma once
// A game scene built in code around one GameManager: the level table, the player (model, ground
// ring, hit-point bar, costume renderer), the scene's enemy, an enemy template, maps, enemy spawn
// points, theme materials, the main camera and the camera rig. A test adjusts the inputs below,
// then calls Create(), which runs the manager's creation sequence.
#include "data/DataLevel.h"
#include "flow/GameManager.h"
#include "platform/analytics/MemoryAnalyticsSink.h"
#include "platform/render/Camera.h"
#include "support/SceneTest.h"

#include <memory>
#include <string>
#include <vector>

class Enemy;
class UIController;

class FlowScene : public test_kit::SceneTest {
protected:
    static constexpr int kMaps = 3;
    static constexpr int kCostumeCount = 8;

    FlowScene();

    // Record i: label i, map 1 + i % kMaps, 30 + i seconds, gem mission.
    static std::vector<DataLevel> Levels(int count);

    GameManager& Create();
    // A second launch: the first-run block has already run.
    void SaveLaunchedProgress(int level, int costume);

    Enemy& SceneEnemy() const;
    std::vector<std::string> EventNames() const;
    const engine::AnalyticsEvent* LastEvent(std::string_view name) const;
    int CountEvents(std::string_view name) const;
    engine::GameObject* MakeGem(int id) const;

    // Inputs, read by Create().
    std::vector<DataLevel> levels = Levels(8);
    int spawnPointCount = 4;
    bool isTest = false;

    std::shared_ptr<engine::MemoryAnalyticsSink> analytics = std::make_shared<engine::MemoryAnalyticsSink>();

    // The scene, once created.
    GameManager* manager = nullptr;
    UIController* ui = nullptr;
    engine::Camera* mainCamera = nullptr;
    std::vector<engine::GameObject*> maps;
    std::vector<engine::Transform*> spawnPoints;
    std::shared_ptr<DataCharacter> costumes;
    engine::GameObject* playerHp = nullptr;
    engine::GameObject* playerRing = nullptr;
};
