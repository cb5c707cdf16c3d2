#pragma once
// What the desktop and the browser front ends share: drawing the scene each frame, and writing
// the --screenshot.
#include <string>

namespace engine {
class Renderer;
class World;
}  // namespace engine

constexpr int kExitNoWindow = 4;
constexpr int kExitScreenshot = 5;

// Draws the world in its render phase, so the frame shows the scene before its end-of-frame
// destroys and loads.
class SceneDrawing {
public:
    SceneDrawing(engine::World& world, engine::Renderer& renderer);
    ~SceneDrawing();
    SceneDrawing(const SceneDrawing&) = delete;
    SceneDrawing& operator=(const SceneDrawing&) = delete;

    // Wall time of the last frame's drawing calls (what the GPU does with them comes later).
    double lastDrawSeconds() const { return lastDrawSeconds_; }

private:
    engine::World& world_;
    int hook_;
    double lastDrawSeconds_ = 0.0;
};

// Writes the frame just drawn as a PNG; returns the exit code (0, or kExitScreenshot with a
// message on stderr).
int TakeScreenshot(const engine::Renderer& renderer, const std::string& path);
