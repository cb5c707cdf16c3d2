#include "app/web/WebLoop.h"

#include "flow/GameManager.h"
#include "platform/ads/AdSdk.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "platform/scene/World.h"
#include "platform/window/Screen.h"
#include "scenes/art/GameSounds.h"

#include <emscripten.h>

namespace {

double NowSeconds() { return emscripten_get_now() / 1000.0; }

}  // namespace

bool WebLoop::Open(engine::World& world, const AppOptions& options, std::string* error) {
    world_ = &world;
    options_ = options;
    WebDrawing::CapPixelRatio(options.pixelRatio);
    window_ = engine::Window::Open({options.size}, error);
    if (!window_ || !StartDrawing(error)) return false;
    RestartClock();
    return true;
}

bool WebLoop::StartDrawing(std::string* error) {
    renderer_ = engine::Renderer::Create(error);
    if (!renderer_) return false;
    drawing_ = std::make_unique<SceneDrawing>(*world_, *renderer_);
    drawingCost_ = std::make_unique<WebDrawing>(*renderer_, window_->pixelSize());
    return true;
}

void WebLoop::RestartClock() { lastSeconds_ = NowSeconds(); }

void WebLoop::EndRun(int exitCode) {
    emscripten_cancel_main_loop();
    EM_ASM({ if (Module.onGameExit) Module.onGameExit($0); }, exitCode);
}

void WebLoop::RunFrame() {
    if (!drawing_) return;  // the context is lost: hold everything until it is back
    if (!window_->PumpEvents(*world_)) return EndRun(0);
    const engine::WindowSize pixels = window_->pixelSize();
    engine::Screen::width = pixels.width;
    engine::Screen::height = pixels.height;

    const double now = NowSeconds();
    const auto delta = static_cast<float>(now - lastSeconds_);
    lastSeconds_ = now;
    // The page has shown the first frame: the sounds are made now (here, without threads, at once).
    if (frames_ == 1) engine::PrepareGameClips();
    engine::AdSdk::Instance().Update(delta);
    world_->Frame(delta);
    ++frames_;
    const double frameSeconds = NowSeconds() - now;
    drawingCost_->Frame(delta, frameSeconds - drawing_->lastDrawSeconds(), drawing_->lastDrawSeconds());
    ReportLevelRunning();

    if (!options_.screenshotPath.empty() && world_->unscaledTimeSeconds() >= options_.screenshotAt) {
        const int exitCode = TakeScreenshot(*renderer_, options_.screenshotPath);
        if (exitCode == 0) {
            EM_ASM({ if (Module.onGameScreenshot) Module.onGameScreenshot(UTF8ToString($0)); },
                   options_.screenshotPath.c_str());
        }
        return EndRun(exitCode);
    }
    // The browser presents the canvas when the callback returns.
    if (engine::Application::QuitRequested()) return EndRun(0);
    if (options_.frames > 0 && frames_ >= options_.frames) return EndRun(0);
}

void WebLoop::ReportLevelRunning() {
    const GameManager* manager = GameManager::Instance();
    const bool running = manager != nullptr &&
                         (manager->gameState == GameState::GameStart || manager->gameState == GameState::GameContinue);
    if (running == levelRunning_) return;
    levelRunning_ = running;
    EM_ASM({ if (Module.onGameLevel) Module.onGameLevel($0 !== 0); }, running);
}

void WebLoop::SetPaused(bool paused) {
    if (!window_ || paused == paused_) return;
    paused_ = paused;
    window_->SetPaused(*world_, paused);
    if (paused) {
        emscripten_pause_main_loop();
    } else {
        RestartClock();
        emscripten_resume_main_loop();
    }
}

void WebLoop::LoseGraphics() {
    engine::Log::Info("web: the WebGL context is lost; the game holds until it is restored");
    drawingCost_.reset();
    drawing_.reset();
    renderer_.reset();
}

bool WebLoop::RestoreGraphics(std::string* error) {
    if (!StartDrawing(error)) return false;
    engine::Log::Info("web: the WebGL context is restored; drawing goes on");
    RestartClock();
    return true;
}
