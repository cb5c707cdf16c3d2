#pragma once
// The pickup proper of a placed gem or item (the pooled root's first child).
#include "map/ItemType.h"
#include "platform/scene/Component.h"

class Item : public engine::Cloneable<Item> {
public:
    int id = 0;  // template id: every pickup cloned from one template shares it
    ::ItemType ItemType = ::ItemType::Diamond;
};
