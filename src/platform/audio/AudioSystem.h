#pragma once
// Ties the current audio engine to a world's frames, after everything that may start a sound.
#include "platform/scene/World.h"

namespace engine {

class AudioSystem final : public WorldSystem {
public:
    explicit AudioSystem(World& world);
    static AudioSystem& For(World& world) { return world.System<AudioSystem>(); }
};

}  // namespace engine
