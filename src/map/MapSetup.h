#pragma once
// One map of the game scene: prepares the level on it when GameManager activates it (turns the
// map, puts the runners on their marks, places gems at once, traps after 0.5 s and boosters after
// 1 s), puts taken items back after the level's cooldown, and keeps the lists of what it placed.
//
// Item spawn points are the children of groupItem; a point's own active flag is its occupancy
// (active = free). Every pickup comes from the pool and is never destroyed.
#include "data/DataLevel.h"
#include "map/ItemType.h"
#include "map/MapHost.h"
#include "platform/math/Vector.h"
#include "platform/schedule/Coroutine.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

#include <memory>
#include <string_view>
#include <vector>

class Item;

// What one level on a map changes. A copy of a map places its own gems and items: it never
// shares the original's lists.
struct MapRunState {
    // Taken from the level (GameManager) at start.
    ::DataLevel DataLevel;
    HostRef<MapHost> gameManager;
    // Shared with GameManager (listsDiamond, listsItem), which removes taken entries.
    std::shared_ptr<SceneObjectList> listDiamond = std::make_shared<SceneObjectList>();  // placed gem roots
    std::shared_ptr<SceneObjectList> listItem = std::make_shared<SceneObjectList>();  // every placed root, in order
    float tempRotate = 0;  // the last box angle set, in degrees
};

class MapSetup : public engine::Cloneable<MapSetup>, public MapRunState {
public:
    // A copy keeps the scene fields and starts its own level: the clone calls this.
    void ResetRunState() { static_cast<MapRunState&>(*this) = {}; }

    // Scene fields, set by the map loader.
    engine::Ref<engine::GameObject> groupItem;  // parent of the item spawn points
    engine::Ref<engine::Transform> posPlayer;
    // Enemy spawn points; element 0 is the first enemy's start point.
    std::vector<engine::Ref<engine::Transform>> posEnemy;
    // Rotatable boxes; the first child of each is the part that turns.
    std::vector<engine::Ref<engine::GameObject>> objBoxAlpha;

    void Start() override;

    // Respawn of a taken pickup (the object carrying its Item): its point is freed after the
    // level's cooldown and a pickup of the same kind is placed at a free point 0.1 s later. The
    // routine runs on this map. PoolItem is the hunted enemy's entry, DelayPoolItem the player's.
    void PoolItem(engine::GameObject* itemOld);
    void DelayPoolItem(engine::GameObject* obj);

    // Places one pickup per comma-separated kind name, while spawn points are free.
    void InstanceItem(std::string_view names);
    // Pickup template of a kind; the first template when no template is of that kind.
    engine::GameObject* getItemObject(::ItemType kind) const;
    // The same by kind name (exact, case-sensitive); the first template for a name of no kind.
    engine::GameObject* getObjectTypeItem(std::string_view name) const;
    // Claims a random free spawn point for `item` (written to its Item's _isTarget) and returns
    // the point's position. Callers check checkPosInstance() first.
    engine::Vector3 getPosInstanceItem(engine::GameObject* item);
    bool checkPosInstance() const;

private:
    static constexpr float kTrapDelay = 0.5f;     // after the gems
    static constexpr float kBoosterDelay = 0.5f;  // after the traps
    static constexpr float kBoxTurnDelay = 2.0f;
    static constexpr float kRespawnSettle = 0.1f;  // between freeing a point and placing again

    void PlaceRunners();
    void PlaceGems();
    // A pooled pickup of `source`, under this map at a claimed free point; null when no point
    // is free or there is no template.
    engine::GameObject* Place(engine::GameObject* source);
    std::vector<engine::GameObject*> FreeSpawnPoints() const;

    engine::Coroutine RotateBoxAlpha(float alpha);
    engine::Coroutine PlaceTrapsAndBoosters();
    engine::Coroutine Respawn(engine::Ref<Item> taken);
};
