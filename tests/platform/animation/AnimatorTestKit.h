#pragma once
// Shared pieces of the animator tests: a frame step that divides normalised time exactly, and a
// receiver that journals the events it gets with the playhead at that moment.
#include "platform/animation/Animator.h"
#include "platform/animation/AnimationClipBuilder.h"
#include "platform/animation/AnimationEventReceiver.h"
#include "platform/animation/AnimatorControllerBuilder.h"
#include "platform/scene/World.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace animtest {

constexpr float kStep = 0.125f;  // exact in binary: 8 frames are one second of a 1 s clip

inline void Frames(engine::World& world, int count, float step = kStep) {
    for (int i = 0; i < count; ++i) world.Frame(step);
}

class EventJournal : public engine::Cloneable<EventJournal>, public engine::AnimationEventReceiver {
public:
    struct Entry {
        std::string name;
        float time;  // the animator's normalised time when the event arrived
    };

    bool OnAnimationEvent(std::string_view name) override {
        if (!knows.empty() && std::find(knows.begin(), knows.end(), name) == knows.end()) return false;
        auto* animator = GetComponent<engine::Animator>();
        entries.push_back({std::string(name), animator->GetCurrentAnimatorStateInfo(0).normalizedTime});
        if (onEvent) onEvent(name);
        return true;
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Entry& e : entries) names.push_back(e.name);
        return names;
    }

    std::vector<std::string> knows;  // empty: takes every event
    std::function<void(std::string_view)> onEvent;
    std::vector<Entry> entries;
};

// A 1 s clip without keys, carrying the given events.
inline engine::ClipPtr EventClip(const std::string& name, std::vector<std::pair<float, std::string>> events) {
    engine::AnimationClipBuilder clip(name, 1.0f);
    for (auto& [time, method] : events) clip.Event(time, method);
    return clip.Build();
}

// An object with an animator playing `controller` and an event journal.
struct Model {
    engine::GameObject* object;
    engine::Animator* animator;
    EventJournal* journal;
};

inline Model MakeModel(engine::ControllerPtr controller, const std::string& name = "model") {
    auto* object = engine::GameObject::Create(name);
    auto* animator = object->AddComponent<engine::Animator>(std::move(controller));
    auto* journal = object->AddComponent<EventJournal>();
    return {object, animator, journal};
}

}  // namespace animtest
