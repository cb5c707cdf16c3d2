#pragma once
// A level that only records what the runners ask of it, for tests of a runner's own rules: a
// runner on it reaches no GameManager, no HUD and no map.
#include "runners/LevelHost.h"

#include <string>
#include <vector>

class FakeLevelHost : public engine::Cloneable<FakeLevelHost>, public LevelHost {
public:
    // What the runners read.
    bool playing = true;
    DataLevel level;
    bool chase = false;
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::Transform> chased;
    engine::Ref<engine::GameObject> enemy;
    SceneObjectList gems;
    SceneObjectList items;

    // What they ask for.
    int wins = 0;
    int losses = 0;
    int enemiesAdded = 0;
    int gemsRemoved = 0;
    int gemFlights = 0;
    std::vector<std::string> pooled;

    bool IsReady() const override { return false; }
    bool IsPlaying() const override { return playing; }
    bool HasEnded() const override { return wins + losses > 0; }
    void GameWin() override { ++wins; }
    void GameOver() override { ++losses; }
    const DataLevel& LevelData() const override { return level; }
    bool IsMapChase() const override { return chase; }
    const DataCharacter* Costumes() const override { return nullptr; }
    engine::GameObject* PlayerObject() const override { return player.get(); }
    engine::Transform* ChasedRunner() const override { return chased.get(); }
    void SetChasedRunner(engine::Transform* runner) override { chased = runner; }
    engine::GameObject* FirstEnemy() const override { return enemy.get(); }
    void InstanceEnemy(bool /*isChase*/) override { ++enemiesAdded; }
    const SceneObjectList& GemList() const override { return gems; }
    const SceneObjectList& ItemList() const override { return items; }
    void removeListDiamond(engine::GameObject* /*obj*/) override { ++gemsRemoved; }
    engine::GameObject* getMapLevel() const override { return nullptr; }
    engine::GameObject* PoolObject(std::string_view tagPool, const engine::Vector3& /*pos*/) override {
        pooled.emplace_back(tagPool);
        return nullptr;
    }
    void StarFly(const engine::Vector3& /*worldPosition*/) override { ++gemFlights; }
};
