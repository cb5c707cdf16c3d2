#pragma once
// Every object made from one template since the last flush, active or not, in creation order.
#include "platform/scene/GameObject.h"

#include <vector>

struct PoolEntry {
    engine::Ref<engine::GameObject> source;  // the template; the entry's key
    std::vector<engine::Ref<engine::GameObject>> list;
};
