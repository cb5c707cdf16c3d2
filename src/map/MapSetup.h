#pragma once
// One map of the game scene: prepares the level on it when GameManager activates it, and keeps
// the lists of the gems and items it placed.
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

#include <memory>
#include <vector>

using SceneObjectList = std::vector<engine::Ref<engine::GameObject>>;

class MapSetup : public engine::Cloneable<MapSetup> {
public:
    MapSetup() = default;
    // A copy places its own gems and items: it never shares the original's lists.
    MapSetup(const MapSetup& other);

    // Shared with GameManager (listsDiamond, listsItem), which removes taken entries.
    std::shared_ptr<SceneObjectList> listDiamond = std::make_shared<SceneObjectList>();
    std::shared_ptr<SceneObjectList> listItem = std::make_shared<SceneObjectList>();
    // Enemy spawn points; element 0 is the first enemy's start point.
    std::vector<engine::Ref<engine::Transform>> posEnemy;
};
