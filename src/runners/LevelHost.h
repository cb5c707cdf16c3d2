#pragma once
// What the runners need of the level they run in: its run state, its record and mission, the
// runner being chased, the enemies, the map's gem and item lists, the pools and the HUD's gem
// flight. GameManager implements it; a runner holds it as Runner::gameManager, and one set up
// without it takes the scene's (Current()).
#include "core/HostRef.h"
#include "data/DataCharacter.h"
#include "data/DataLevel.h"
#include "map/MapSetup.h"
#include "platform/math/Vector.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <string_view>

class LevelHost : public RegisteredHost<LevelHost> {
public:
    virtual ~LevelHost() = default;

    // Run state.
    virtual bool IsReady() const = 0;    // before the run starts
    virtual bool IsPlaying() const = 0;  // the run is on
    virtual bool HasEnded() const = 0;   // won or lost
    virtual void GameWin() = 0;
    virtual void GameOver() = 0;

    // The level.
    virtual const DataLevel& LevelData() const = 0;
    virtual bool IsMapChase() const = 0;                // "Catch": the player hunts, the enemies flee
    virtual const DataCharacter* Costumes() const = 0;  // the costume catalogue; null before it loads

    // Runners.
    virtual engine::GameObject* PlayerObject() const = 0;
    // The runner being chased: written by whichever side flees.
    virtual engine::Transform* ChasedRunner() const = 0;
    virtual void SetChasedRunner(engine::Transform* runner) = 0;
    virtual engine::GameObject* FirstEnemy() const = 0;  // null when there is none
    virtual void InstanceEnemy(bool isChase) = 0;

    // The active map.
    virtual const SceneObjectList& GemList() const = 0;
    virtual const SceneObjectList& ItemList() const = 0;
    virtual void removeListDiamond(engine::GameObject* obj) = 0;
    virtual engine::GameObject* getMapLevel() const = 0;
    virtual engine::GameObject* PoolObject(std::string_view tagPool, const engine::Vector3& pos) = 0;

    // A taken gem flies from `worldPosition` to the HUD's counter.
    virtual void StarFly(const engine::Vector3& worldPosition) = 0;
};
