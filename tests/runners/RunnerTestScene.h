#pragma once
// A small level for the runner tests: the game's physics layers, a ground slab (top at y = 0), a
// GameManager with the real pickup and effect templates, one map (MapSetup with free spawn points
// far from the origin), a costume catalogue, a HUD and a joystick, plus builders for the player
// and enemy runners, walls, trigger zones and pickups.
//
// Build the runners first (MakePlayer, MakeEnemy), then Create(), which wakes the scene; walls and
// zones may be added at any time, pickups only after Create() (the player empties the pools at its
// creation). Frames run at the fixed step, so one frame is one physics step.
#include "data/DataCharacter.h"
#include "data/DataLevel.h"
#include "flow/GameManager.h"
#include "map/ItemType.h"
#include "map/MapSetup.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Joystick.h"
#include "support/SceneTest.h"

#include <memory>
#include <string>
#include <vector>

class Enemy;
class PlayerController;
class RemoteDataController;
class UIController;

class RunnerTestScene : public test_kit::SceneTest {
protected:
    static constexpr float kFrame = test_kit::kFixedStep;
    static constexpr int kCostumeCount = 3;
    static constexpr int kSpawnPoints = 4;

    RunnerTestScene();
    ~RunnerTestScene() override;

    // 60 s, the gem mission, map 1, no gems, traps or boosters, enemy 100 hp and 10 damage, a 3 s
    // item cooldown.
    static DataLevel Level();

    // Runners, standing with their feet at `feet` and facing +z. The first MakeEnemy is the
    // scene's enemy (GameManager.enemys[0]); a template enemy for InstanceEnemy comes with Create().
    PlayerController& MakePlayer(const engine::Vector3& feet = {});
    Enemy& MakeEnemy(const engine::Vector3& feet);

    // Wakes the scene: the level record `level`, the GameManager and everything built so far.
    // The GameManager seeds a fresh install's progress (150 hp): set saved values after this.
    GameManager& Create();
    // Create() if needed, then GameManager.GameStart: roles, live runners, hit points, arrows.
    GameManager& StartLevel();

    // A climbable box on the wall layer.
    engine::GameObject* AddWall(const engine::Vector3& centre, const engine::Vector3& size);
    // A trigger box on the zone layer.
    engine::BoxCollider* AddZone(const std::string& tag, const engine::Vector3& centre, const engine::Vector3& size);
    // A pickup holder of `kind` from the pool, on the map with its feet at `at`; listed like the
    // map's own (gems in the gem list too). Returns the holder; its first child is the pickup.
    engine::GameObject* AddPickup(ItemType kind, const engine::Vector3& at);
    static engine::GameObject* PickupOf(engine::GameObject* holder);

    // The pointer and the on-screen stick: a press this frame with the stick at (h, v), a drag,
    // and the release.
    void PressStick(float horizontal, float vertical);
    void MoveStick(float horizontal, float vertical);
    void ReleaseStick();

    // Inputs, read by Create().
    DataLevel level = Level();

    engine::Log::Capture log;

    // The scene.
    std::shared_ptr<DataCharacter> costumes;  // kCostumeCount costumes, each with a textured material
    engine::GameObject* ghostTemplate = nullptr;  // both runners' ghostPlayer
    engine::Joystick* joystick = nullptr;
    PlayerController* player = nullptr;
    std::vector<Enemy*> enemies;
    Enemy* enemyTemplate = nullptr;
    GameManager* manager = nullptr;
    UIController* hud = nullptr;
    MapSetup* map = nullptr;
    std::vector<engine::GameObject*> spawnPoints;  // the map's free item spawn points

private:
    engine::GameObject* BuildEnemyObject(engine::GameObject* root, const engine::Vector3& feet);

    RemoteDataController* remoteData_ = nullptr;
    bool created_ = false;
};
