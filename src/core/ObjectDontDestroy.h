#pragma once
// Keeps its scene object (with its whole hierarchy) alive across scene loads.
#include "platform/scene/World.h"

class ObjectDontDestroy : public engine::Cloneable<ObjectDontDestroy> {
public:
    void Start() override;
};
