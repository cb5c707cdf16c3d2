#pragma once
// A new chaser entering the level: two amber pulses over the screen and the warning siren.
#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"
#include "scenes/feedback/ScreenFlash.h"

#include <cstddef>

class ChaserCue : public engine::Cloneable<ChaserCue> {
public:
    engine::Ref<ScreenFlash> flash;
    engine::Ref<engine::AudioSource> sound;

    void LateUpdate() override;

private:
    std::size_t lastCount_ = 0;
    bool counted_ = false;
};
