#pragma once
// What a map's set-up needs of the level it starts: the record played, the runners to put on their
// marks, the pickup templates, and where its spawn points, lists and timer go. GameManager
// implements it; a MapSetup finds the scene's at its start (Current()).
#include "core/HostRef.h"
#include "data/DataLevel.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <memory>
#include <vector>

using SceneObjectList = std::vector<engine::Ref<engine::GameObject>>;

class MapHost : public RegisteredHost<MapHost> {
public:
    virtual ~MapHost() = default;

    virtual const DataLevel& LevelData() const = 0;
    virtual engine::GameObject* PlayerObject() const = 0;
    virtual engine::GameObject* FirstEnemy() const = 0;  // null when there is none
    // One pickup template per ItemType.
    virtual const SceneObjectList& ItemTemplates() const = 0;

    virtual void SetEnemySpawnPoints(const std::vector<engine::Ref<engine::Transform>>& points) = 0;
    // The map's own lists: the level removes taken entries from them.
    virtual void ShareMapLists(std::shared_ptr<SceneObjectList> gems, std::shared_ptr<SceneObjectList> items) = 0;
    // The level timer starts with `seconds` left.
    virtual void StartLevelTimer(int seconds) = 0;
};
