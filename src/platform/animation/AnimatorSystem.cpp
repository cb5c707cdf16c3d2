/*
 * Steps each tracked animator once per animation phase and afterwards forgets those that are gone
 * or no longer active, so one that is enabled again has to be tracked again.
 */
#include "platform/animation/AnimatorSystem.h"

#include "platform/animation/Animator.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"

#include <algorithm>

namespace engine {

AnimatorSystem::AnimatorSystem(World& world) {
    world.AddPhaseHook(FramePhase::Animation, [this] { Advance(Time::deltaTime); });
}

void AnimatorSystem::Track(Animator& animator) {
    const bool tracked = std::find(animators_.begin(), animators_.end(), &animator) != animators_.end();
    if (!tracked) animators_.emplace_back(&animator);
}

void AnimatorSystem::Advance(float deltaSeconds) {
    // Animators enabled by an event wait for the next frame.
    const size_t count = animators_.size();
    // Walks by index because a Track call made during an animator's Advance may grow the vector
    // and invalidate iterators.
    for (size_t i = 0; i < count; ++i) {
        Animator* animator = animators_[i].get();
        if (animator && animator->isActiveAndEnabled()) animator->Advance(deltaSeconds);
    }
    std::erase_if(animators_, [](const Ref<Animator>& a) { return !a || !a->isActiveAndEnabled(); });
}

}  // namespace engine
