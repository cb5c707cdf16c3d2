#pragma once
// A hidden window of the game's portrait size with its OpenGL ES renderer: what the picture tools
// and the rendering benchmarks draw into.
#include "platform/render/Renderer.h"
#include "platform/window/Window.h"

#include <filesystem>
#include <memory>
#include <string>

namespace engine {
class World;
}  // namespace engine

class PictureWindow {
public:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    // Null with *error set when there is no display or no OpenGL ES 3 context.
    static std::unique_ptr<PictureWindow> Open(const std::string& title, std::string* error);

    engine::Window& window() { return *window_; }
    engine::Renderer& renderer() { return *renderer_; }

    // Draws `world`'s scene, and its UI over it when `withUi`.
    void Draw(engine::World& world, bool withUi);
    // Draws as above and writes the frame to `path` as a PNG; false with *error set when it cannot.
    bool Save(engine::World& world, const std::filesystem::path& path, bool withUi, std::string* error);

private:
    PictureWindow(std::unique_ptr<engine::Window> window, std::unique_ptr<engine::Renderer> renderer);

    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::Renderer> renderer_;
};
