#pragma once
// The pickup proper of a placed gem or item (the pooled root's first child). The root's second
// child is the marker shown until the pickup is taken.
#include "map/ItemType.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

class Item : public engine::Cloneable<Item> {
public:
    int id = 0;  // template id: every pickup cloned from one template shares it
    engine::Ref<engine::GameObject> _isTarget;  // the spawn point it occupies, written by the map set-up
    ::ItemType ItemType = ::ItemType::Diamond;
    engine::Ref<engine::GameObject> tfItem;  // optional: shown once the pickup is taken

    // Hides the marker and shows tfItem.
    void eatItem();
    // Takes obj as tfItem and moves the pickup onto the ground under it.
    void setPosition(engine::GameObject* obj);
};
