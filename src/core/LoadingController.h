#pragma once
// The loading scene's hand-over: after a short pause it loads the game scene.
#include "platform/schedule/Coroutine.h"
#include "platform/scene/World.h"

class LoadingController : public engine::Cloneable<LoadingController> {
public:
    // Seconds the loading scene stays up; long enough for the remote tables to arrive.
    float timeDelayLoad = 3.0f;

    void Start() override;

private:
    engine::Coroutine DelayLoadScene();
};
