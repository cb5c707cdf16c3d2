/*
 * Hooks the scene's drawing into the world's render phase and writes the drawn frame to a PNG.
 */
#include "app/WindowParts.h"

#include "platform/render/Renderer.h"
#include "platform/scene/World.h"
#include "platform/ui/UiSystem.h"
#include "platform/window/PngFile.h"
#include "platform/window/Screen.h"

#include <chrono>
#include <cstdio>

SceneDrawing::SceneDrawing(engine::World& world, engine::Renderer& renderer) : world_(world) {
    // The hook keeps this object's address and the renderer's, which is why the class cannot be
    // copied and why the renderer must outlive it.
    hook_ = world.AddPhaseHook(engine::FramePhase::Render, [this, &world, &renderer] {
        const auto start = std::chrono::steady_clock::now();
        renderer.DrawScene(world, engine::Screen::width, engine::Screen::height);
        renderer.DrawUi(engine::BuildUiDrawList(world, engine::Screen::width, engine::Screen::height));
        lastDrawSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    });
}

// Without this the world would call a hook that points at a destroyed object.
SceneDrawing::~SceneDrawing() { world_.RemovePhaseHook(hook_); }

int TakeScreenshot(const engine::Renderer& renderer, const std::string& path) {
    std::string error;
    if (!engine::WritePng(path, renderer.ReadPixels(), &error)) {
        std::fprintf(stderr, "vaulter: screenshot: %s\n", error.c_str());
        return kExitScreenshot;
    }
    return 0;
}
