#pragma once
// A game scene around one map: the level table with one record, a GameManager carrying the real
// pickup and effect templates, the HUD, the player, the first enemy, and map 1 with its item
// spawn points, player and enemy starts and two turning boxes (one part at rest, one at yaw 30).
// A test sets `level` and `spawnPointCount`, then Create(); GameManager activates the map, whose
// start sequence runs in the first frame.
#include "data/DataLevel.h"
#include "flow/GameManager.h"
#include "map/MapSetup.h"
#include "platform/log/Log.h"
#include "support/SceneTest.h"

#include <vector>

class UIController;

class MapSetupScene : public test_kit::SceneTest {
protected:
    MapSetupScene();

    // 60 s, 2 gems, no traps or boosters, 3 s cooldown, map 1, no turn.
    static DataLevel Level();

    MapSetup& Create();

    // The kind of a placed root, from the Item on its first child.
    static ItemType KindOf(const engine::GameObject* root);
    std::vector<ItemType> PlacedKinds() const;
    int FreePoints() const;

    // Inputs, read by Create().
    DataLevel level = Level();
    int spawnPointCount = 10;

    engine::Log::Capture log;

    // The scene, once created.
    GameManager* manager = nullptr;
    UIController* hud = nullptr;
    MapSetup* setup = nullptr;
    engine::GameObject* map = nullptr;
    engine::GameObject* player = nullptr;
    engine::GameObject* enemy = nullptr;
    std::vector<engine::GameObject*> points;  // item spawn points, children of the map's groupItem
    std::vector<engine::Transform*> boxParts;  // the turning part of each box: at rest, at yaw 30
};
