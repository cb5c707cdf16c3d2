#include "platform/animation/AnimatorSystem.h"

#include "platform/animation/Animator.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace engine {

namespace {

// Each world's system, owned by the world's animation hook: it goes when the world does.
std::vector<std::pair<World*, std::weak_ptr<AnimatorSystem>>>& Systems() {
    static std::vector<std::pair<World*, std::weak_ptr<AnimatorSystem>>> systems;
    return systems;
}

}  // namespace

AnimatorSystem& AnimatorSystem::For(World& world) {
    auto& systems = Systems();
    std::erase_if(systems, [](const auto& entry) { return entry.second.expired(); });
    for (auto& [owner, system] : systems) {
        if (owner == &world) return *system.lock();
    }
    auto system = std::make_shared<AnimatorSystem>();
    world.AddPhaseHook(FramePhase::Animation, [system] { system->Advance(Time::deltaTime); });
    systems.emplace_back(&world, system);
    return *system;
}

void AnimatorSystem::Track(Animator& animator) {
    const bool tracked = std::find(animators_.begin(), animators_.end(), &animator) != animators_.end();
    if (!tracked) animators_.emplace_back(&animator);
}

void AnimatorSystem::Advance(float deltaSeconds) {
    // Animators enabled by an event wait for the next frame.
    const size_t count = animators_.size();
    for (size_t i = 0; i < count; ++i) {
        Animator* animator = animators_[i].get();
        if (animator && animator->isActiveAndEnabled()) animator->Advance(deltaSeconds);
    }
    std::erase_if(animators_, [](const Ref<Animator>& a) { return !a || !a->isActiveAndEnabled(); });
}

}  // namespace engine
