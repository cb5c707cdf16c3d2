#pragma once
// The world's drawable components, listed while they are enabled, in the order they were
// enabled. The renderer reads the scene from here instead of walking every object each frame.
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderers.h"
#include "platform/scene/World.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace engine {

class RenderScene final : public WorldSystem {
public:
    explicit RenderScene(World&) {}

    template <typename T>
    void Track(T* component) {
        auto& list = std::get<std::vector<Ref<T>>>(lists_);
        if (std::find(list.begin(), list.end(), component) == list.end()) list.emplace_back(component);
    }
    template <typename T>
    void Untrack(T* component) {
        std::erase_if(std::get<std::vector<Ref<T>>>(lists_), [&](const Ref<T>& r) { return !r || r == component; });
    }
    // The live, active and enabled components of type T.
    template <typename T>
    const std::vector<Ref<T>>& Live() {
        auto& list = std::get<std::vector<Ref<T>>>(lists_);
        std::erase_if(list, [](const Ref<T>& r) { return !r || !r->isActiveAndEnabled(); });
        return list;
    }

private:
    std::tuple<std::vector<Ref<MeshRenderer>>, std::vector<Ref<SkinnedMeshRenderer>>, std::vector<Ref<LineRenderer>>,
               std::vector<Ref<ParticleSystem>>, std::vector<Ref<Light>>>
        lists_;
};

// For the drawable components' OnEnable and OnDisable.
template <typename T>
void ListInRenderScene(T* component) {
    if (World* world = World::CurrentOrNull()) world->System<RenderScene>().Track(component);
}
template <typename T>
void UnlistFromRenderScene(T* component) {
    if (World* world = World::CurrentOrNull()) world->System<RenderScene>().Untrack(component);
}

}  // namespace engine
