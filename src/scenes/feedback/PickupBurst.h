#pragma once
// Every pickup taken, by anyone: a burst of sparks where it stood and its sound (the gem's own,
// or the pickup chime). Watches GameManager's gem and item lists: a pickup leaves them when
// taken.
#include "platform/audio/AudioSource.h"
#include "platform/math/Vector.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Component.h"

#include <vector>

class PickupBurst : public engine::Cloneable<PickupBurst> {
public:
    engine::Ref<engine::ParticleSystem> gemBurst;
    engine::Ref<engine::ParticleSystem> itemBurst;
    engine::Ref<engine::AudioSource> sound;

    void LateUpdate() override;

private:
    struct Seen {
        const void* object;  // identity only, never followed
        engine::Vector3 position;
        bool gem;
    };
    void Burst(const Seen& taken);

    std::vector<Seen> seen_;
    std::vector<Seen> now_;
};
