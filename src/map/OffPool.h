#pragma once
// Sends its object back to the pool a fixed time after each activation.
#include "platform/schedule/Coroutine.h"
#include "platform/scene/Component.h"

class OffPool : public engine::Cloneable<OffPool> {
public:
    float timeDelay = 2.5f;  // seconds

    void OnEnable() override;

private:
    engine::Coroutine DeactivateLater();
};
