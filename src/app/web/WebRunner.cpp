// The browser's front end: the page owns the loop, so each requestAnimationFrame callback runs
// exactly one frame, and the run ends by cancelling the loop and telling the page
// (Module.onGameExit) instead of returning from main. The page's CSS sizes the canvas; SDL
// keeps its pixels at that size times the device pixel ratio.
#include "app/WindowParts.h"
#include "app/WindowRunner.h"
#include "flow/GameManager.h"
#include "platform/ads/AdSdk.h"
#include "platform/device/Device.h"
#include "platform/render/Renderer.h"
#include "platform/scene/World.h"
#include "platform/window/Screen.h"
#include "platform/window/Window.h"
#include "scenes/art/GameSounds.h"

#include <emscripten.h>

#include <cstdio>
#include <memory>

namespace {

struct WebLoop {
    engine::World* world = nullptr;
    AppOptions options;
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::Renderer> renderer;
    std::unique_ptr<SceneDrawing> drawing;
    double lastSeconds = 0.0;
    int frames = 0;
    bool levelRunning = false;
};

void EndRun(int exitCode) {
    emscripten_cancel_main_loop();
    EM_ASM({ if (Module.onGameExit) Module.onGameExit($0); }, exitCode);
}

// The --screenshot, written into the page's file system and handed to the page to save.
int OfferScreenshot(const WebLoop& loop) {
    const int exitCode = TakeScreenshot(*loop.renderer, loop.options.screenshotPath);
    if (exitCode == 0) {
        EM_ASM({ if (Module.onGameScreenshot) Module.onGameScreenshot(UTF8ToString($0)); },
               loop.options.screenshotPath.c_str());
    }
    return exitCode;
}

// Tells the page (Module.onGameLevel) when a level starts and stops running, so that it can keep
// the screen awake while the player steers.
void ReportLevelRunning(WebLoop& loop) {
    const GameManager* manager = GameManager::Instance();
    const bool running = manager != nullptr &&
                         (manager->gameState == GameState::GameStart || manager->gameState == GameState::GameContinue);
    if (running == loop.levelRunning) return;
    loop.levelRunning = running;
    EM_ASM({ if (Module.onGameLevel) Module.onGameLevel($0 !== 0); }, running);
}

void RunFrame(void* state) {
    auto& loop = *static_cast<WebLoop*>(state);
    if (!loop.window->PumpEvents(*loop.world)) return EndRun(0);
    const engine::WindowSize pixels = loop.window->pixelSize();
    engine::Screen::width = pixels.width;
    engine::Screen::height = pixels.height;

    const double now = emscripten_get_now() / 1000.0;
    const auto delta = static_cast<float>(now - loop.lastSeconds);
    loop.lastSeconds = now;
    // The page has shown the first frame: the sounds are made now (here, without threads, at once).
    if (loop.frames == 1) engine::PrepareGameClips();
    engine::AdSdk::Instance().Update(delta);
    loop.world->Frame(delta);
    ++loop.frames;
    ReportLevelRunning(loop);

    if (!loop.options.screenshotPath.empty() && loop.world->unscaledTimeSeconds() >= loop.options.screenshotAt) {
        return EndRun(OfferScreenshot(loop));
    }
    // The browser presents the canvas when the callback returns.
    if (engine::Application::QuitRequested()) return EndRun(0);
    if (loop.options.frames > 0 && loop.frames >= loop.options.frames) return EndRun(0);
}

}  // namespace

int RunWindowed(engine::World& world, const AppOptions& options) {
    // Lives for the rest of the page: main's frame is never returned to.
    static WebLoop loop;
    loop.world = &world;
    loop.options = options;
    std::string error;
    loop.window = engine::Window::Open({RequestedSize(options.size)}, &error);
    if (!loop.window) {
        std::fprintf(stderr, "vaulter: %s\n", error.c_str());
        return kExitNoWindow;
    }
    loop.renderer = engine::Renderer::Create(&error);
    if (!loop.renderer) {
        std::fprintf(stderr, "vaulter: %s\n", error.c_str());
        return kExitNoWindow;
    }
    loop.drawing = std::make_unique<SceneDrawing>(world, *loop.renderer);
    loop.lastSeconds = emscripten_get_now() / 1000.0;
    // Simulating an infinite loop leaves main without returning, so its world and services live on.
    emscripten_set_main_loop_arg(RunFrame, &loop, 0, 1);
    return 0;  // not reached
}
