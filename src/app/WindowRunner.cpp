#include "app/WindowRunner.h"

#include "app/DrawSteps.h"
#include "app/WindowParts.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "platform/render/Renderer.h"
#include "platform/scene/World.h"
#include "platform/time/Clock.h"
#include "platform/window/Screen.h"
#include "platform/window/Window.h"
#include "replay/Recording.h"
#include "replay/RunFrames.h"
#include "scenes/art/GameSounds.h"

#include <cstdio>
#include <optional>

namespace {

// Without vsync, frames are held to this rate so an idle menu does not spin a core.
constexpr double kShortestFrameSeconds = 1.0 / 120.0;

// A screenshot shows the renderer's full picture whatever the machine: its frames are compared.
std::optional<DrawSteps> ChooseDrawSteps(engine::Renderer& renderer, const AppOptions& options) {
    const char* gpu = renderer.softwareRasteriser() ? " (a software rasteriser)" : "";
    if (!options.screenshotPath.empty()) {
        engine::Log::Info("draw: GPU \"{}\"{}; full quality for the screenshot", renderer.deviceName(), gpu);
        return std::nullopt;
    }
    engine::Log::Info("draw: GPU \"{}\"{}; frame budget {:.0f} ms", renderer.deviceName(), gpu,
                      1000.0 * engine::DrawBudget::kNativeBudgetSeconds);
    std::optional<DrawSteps> steps(std::in_place, renderer, engine::DrawBudget::kNativeBudgetSeconds);
    steps->Start();
    return steps;
}

}  // namespace

int RunWindowed(engine::World& world, const AppOptions& options, RunRecorder* recorder) {
    std::string error;
    auto window = engine::Window::Open({options.size}, &error);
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
    std::optional<DrawSteps> steps = ChooseDrawSteps(*renderer, options);

    RunFrames frames(world, recorder);
    double last = engine::MonotonicSeconds();
    for (int frame = 0; options.frames == 0 || frame < options.frames; ++frame) {
        // The first frame is on screen: the sounds are made while the loading screen shows, not on
        // the way to it (nor at all by a run of one frame).
        if (frame == 1) engine::PrepareGameClips();
        if (!window->PumpEvents(world)) break;
        const engine::WindowSize pixels = window->pixelSize();
        engine::Screen::width = pixels.width;
        engine::Screen::height = pixels.height;

        const double now = engine::MonotonicSeconds();
        // Rounded as a recording keeps it: the replay's frames then run the very same steps.
        const float delta = RecordableFrameSeconds(now - last);
        last = now;
        frames.Step(delta);
        if (steps) steps->Frame(delta);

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
