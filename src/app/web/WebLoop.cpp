#include "app/web/WebLoop.h"

#include "app/RunRecording.h"
#include "flow/GameManager.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "platform/scene/World.h"
#include "platform/storage/SettingsStore.h"
#include "platform/window/Screen.h"
#include "replay/Recording.h"
#include "replay/RunRecorder.h"
#include "scenes/art/GameSounds.h"

#include <emscripten.h>

#include <chrono>
#include <cmath>

namespace {

double NowSeconds() { return emscripten_get_now() / 1000.0; }

// The wall clock (the browser's Date), which runs on while the page sleeps.
double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

bool WebLoop::Open(engine::World& world, const AppOptions& options, RunRecorder* recorder, std::string* error) {
    world_ = &world;
    options_ = options;
    recorder_ = recorder;
    frames_.emplace(world, recorder);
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
    if (recorder_) FinishRecording(*recorder_, engine::PlayerPrefs::Store());
    EM_ASM({ if (Module.onGameExit) Module.onGameExit($0); }, exitCode);
}

void WebLoop::RunFrame() {
    if (!drawing_) return;  // the context is lost: hold everything until it is back
    if (!window_->PumpEvents(*world_)) return EndRun(0);
    const engine::WindowSize pixels = window_->pixelSize();
    engine::Screen::width = pixels.width;
    engine::Screen::height = pixels.height;

    const double now = NowSeconds();
    // Rounded as a recording keeps it: the replay's frames then run the very same steps.
    const float delta = RecordableFrameSeconds(now - lastSeconds_);
    lastSeconds_ = now;
    // The page has shown the first frame: the sounds are made now (here, without threads, at once).
    if (frames_->count() == 1) engine::PrepareGameClips();
    frames_->Step(delta);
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
    if (options_.frames > 0 && frames_->count() >= static_cast<std::uint64_t>(options_.frames)) return EndRun(0);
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
    if (paused) {
        // Before the pause itself, which the recording keeps with the frame after it.
        if (recorder_) recorder_->Checkpoint(engine::PlayerPrefs::Store());
        pausedAtSeconds_ = WallSeconds();
        window_->SetPaused(*world_, true);
        emscripten_pause_main_loop();
        return;
    }
    // The local clock moves with the frames, and none ran while the page slept: dates move on by
    // the time away (not backwards when the device's clock was set back meanwhile).
    if (const auto slept = std::llround(WallSeconds() - pausedAtSeconds_); slept > 0) {
        engine::Device::AdvanceClock(static_cast<int>(slept));
        if (recorder_) recorder_->Slept(static_cast<std::uint64_t>(slept));
    }
    window_->SetPaused(*world_, false);
    RestartClock();
    emscripten_resume_main_loop();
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
