#pragma once
// Advances a world's animators in the frame's animation phase, after tweens and before
// LateUpdate, so LateUpdate and rendering see this frame's poses.
#include "platform/scene/Ref.h"

#include <vector>

namespace engine {

class Animator;
class World;

class AnimatorSystem {
public:
    // The world's system; the first call hooks it into the world's frame and it lives as long
    // as the world does.
    static AnimatorSystem& For(World& world);

    // Keeps an enabled animator advancing; one that is disabled, inactive or gone drops out.
    void Track(Animator& animator);

private:
    void Advance(float deltaSeconds);

    std::vector<Ref<Animator>> animators_;
};

}  // namespace engine
