#include "app/WindowRunner.h"

#include "platform/ads/AdSdk.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "platform/render/Renderer.h"
#include "platform/scene/World.h"
#include "platform/time/Clock.h"
#include "platform/ui/UiSystem.h"
#include "platform/window/PngFile.h"
#include "platform/window/Screen.h"
#include "platform/window/Window.h"

#include <cstdio>

namespace {

constexpr int kExitNoWindow = 4;
constexpr int kExitScreenshot = 5;
// Without vsync, frames are held to this rate so an idle menu does not spin a core.
constexpr double kShortestFrameSeconds = 1.0 / 120.0;

engine::WindowSize RequestedSize(const std::string& text) {
    if (auto size = engine::ParseWindowSize(text)) return *size;
    const engine::WindowSize fallback;
    engine::Log::Info("window: --size wants WxH such as 540x960, not \"{}\"; using {}x{}", text, fallback.width,
                      fallback.height);
    return fallback;
}

// Draws the world in its render phase, so the frame shows the scene before its end-of-frame
// destroys and loads.
class SceneDrawing {
public:
    SceneDrawing(engine::World& world, engine::Renderer& renderer) : world_(world) {
        hook_ = world.AddPhaseHook(engine::FramePhase::Render, [&world, &renderer] {
            renderer.DrawScene(world, engine::Screen::width, engine::Screen::height);
            renderer.DrawUi(engine::BuildUiDrawList(world, engine::Screen::width, engine::Screen::height));
        });
    }
    ~SceneDrawing() { world_.RemovePhaseHook(hook_); }
    SceneDrawing(const SceneDrawing&) = delete;
    SceneDrawing& operator=(const SceneDrawing&) = delete;

private:
    engine::World& world_;
    int hook_;
};

int TakeScreenshot(const engine::Renderer& renderer, const std::string& path) {
    std::string error;
    if (!engine::WritePng(path, renderer.ReadPixels(), &error)) {
        std::fprintf(stderr, "vaulter: screenshot: %s\n", error.c_str());
        return kExitScreenshot;
    }
    return 0;
}

}  // namespace

int RunWindowed(engine::World& world, const AppOptions& options) {
    std::string error;
    auto window = engine::Window::Open({RequestedSize(options.size)}, &error);
    if (!window) {
        std::fprintf(stderr, "vaulter: %s; --headless runs without a window\n", error.c_str());
        return kExitNoWindow;
    }
    auto renderer = engine::Renderer::Create(&error);
    if (!renderer) {
        std::fprintf(stderr, "vaulter: %s\n", error.c_str());
        return kExitNoWindow;
    }
    SceneDrawing drawing(world, *renderer);

    double last = engine::MonotonicSeconds();
    for (int frame = 0; options.frames == 0 || frame < options.frames; ++frame) {
        if (!window->PumpEvents(world)) break;
        const engine::WindowSize pixels = window->pixelSize();
        engine::Screen::width = pixels.width;
        engine::Screen::height = pixels.height;

        const double now = engine::MonotonicSeconds();
        const auto delta = static_cast<float>(now - last);
        last = now;
        engine::AdSdk::Instance().Update(delta);
        world.Frame(delta);

        if (!options.screenshotPath.empty() && world.unscaledTimeSeconds() >= options.screenshotAt) {
            return TakeScreenshot(*renderer, options.screenshotPath);
        }
        window->Present();
        if (engine::Application::QuitRequested()) break;
        if (const double spent = engine::MonotonicSeconds() - now; spent < kShortestFrameSeconds) {
            engine::SleepFor(kShortestFrameSeconds - spent);
        }
    }
    return 0;
}
