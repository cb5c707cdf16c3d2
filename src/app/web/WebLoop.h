#pragma once
// The browser's frame loop and what the page tells it between frames: the page hidden and shown
// again, the WebGL context lost and restored. One lives for the rest of the page.
#include "app/CommandLine.h"
#include "app/WindowParts.h"
#include "app/web/WebDrawing.h"
#include "platform/render/Renderer.h"
#include "platform/window/Window.h"
#include "replay/RunFrames.h"

#include <memory>
#include <optional>
#include <string>

class RunRecorder;

class WebLoop {
public:
    // Opens the canvas's window and its drawing; false with *error set without WebGL 2. Frames
    // are recorded into `recorder` when there is one.
    bool Open(engine::World& world, const AppOptions& options, RunRecorder* recorder, std::string* error);
    void RunFrame();

    // The app paused: frames stop, so the level's clock holds, and the recording so far is
    // written, since a hidden page may be killed; resumed, the level goes on from there and the
    // local clock moves on by the time slept.
    void SetPaused(bool paused);
    // Every GL object dies with the context; a restored context gets new ones, made from the
    // world's own meshes and textures. The world holds still in between: nobody could see it.
    void LoseGraphics();
    bool RestoreGraphics(std::string* error);

private:
    bool StartDrawing(std::string* error);
    void RestartClock();
    void EndRun(int exitCode);
    // Tells the page (Module.onGameLevel) when a level starts and stops running, so that it can
    // keep the screen awake while the player steers.
    void ReportLevelRunning();

    engine::World* world_ = nullptr;
    AppOptions options_;
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::Renderer> renderer_;
    std::unique_ptr<SceneDrawing> drawing_;
    std::unique_ptr<WebDrawing> drawingCost_;  // made with the renderer: a restored context measures its step afresh
    RunRecorder* recorder_ = nullptr;
    std::optional<RunFrames> frames_;
    double lastSeconds_ = 0.0;
    double pausedAtSeconds_ = 0.0;  // on the wall clock
    bool paused_ = false;
    bool levelRunning_ = false;
};
