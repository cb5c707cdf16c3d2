#pragma once
// Advances a world's animators in the frame's animation phase, after tweens and before
// LateUpdate, so LateUpdate and rendering see this frame's poses.
#include "platform/scene/Ref.h"
#include "platform/scene/World.h"

#include <vector>

namespace engine {

class Animator;

class AnimatorSystem final : public WorldSystem {
public:
    explicit AnimatorSystem(World& world);
    static AnimatorSystem& For(World& world) { return world.System<AnimatorSystem>(); }

    // Keeps an enabled animator advancing; one that is disabled, inactive or gone drops out.
    void Track(Animator& animator);

private:
    void Advance(float deltaSeconds);

    std::vector<Ref<Animator>> animators_;
};

}  // namespace engine
