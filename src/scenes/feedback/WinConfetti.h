#pragma once
// A won level: confetti in four colours over the player and the win fanfare, once per win.
#include "platform/audio/AudioSource.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Component.h"

#include <vector>

class WinConfetti : public engine::Cloneable<WinConfetti> {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> confetti;  // one per colour
    engine::Ref<engine::AudioSource> sound;

    void LateUpdate() override;

private:
    bool won_ = false;
};
