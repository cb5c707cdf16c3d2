#pragma once
// Every live camera of a world, from construction to destruction, so finding the main camera
// looks at the cameras instead of walking the whole scene.
#include "platform/scene/World.h"

#include <vector>

namespace engine {

class Camera;

class CameraRegistry final : public WorldSystem {
public:
    explicit CameraRegistry(World&) {}

    void Add(Camera& camera) { cameras_.push_back(&camera); }
    void Remove(const Camera& camera) { std::erase(cameras_, &camera); }
    // In order of construction.
    const std::vector<Camera*>& cameras() const { return cameras_; }

private:
    std::vector<Camera*> cameras_;
};

}  // namespace engine
