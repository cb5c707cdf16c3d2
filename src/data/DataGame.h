#pragma once
// Global access to the costume catalogue for screens that have no catalogue of their own.
#include "data/DataCharacter.h"
#include "platform/scene/World.h"

class DataGame : public engine::Cloneable<DataGame> {
public:
    // The latest DataGame created; reads null once it is destroyed.
    static inline engine::Ref<DataGame> Instance;

    DataCharacterPtr dataCharacter;

    void Awake() override;
};
