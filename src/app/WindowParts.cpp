#include "app/WindowParts.h"

#include "platform/render/Renderer.h"
#include "platform/scene/World.h"
#include "platform/ui/UiSystem.h"
#include "platform/window/PngFile.h"
#include "platform/window/Screen.h"

#include <cstdio>

SceneDrawing::SceneDrawing(engine::World& world, engine::Renderer& renderer) : world_(world) {
    hook_ = world.AddPhaseHook(engine::FramePhase::Render, [&world, &renderer] {
        renderer.DrawScene(world, engine::Screen::width, engine::Screen::height);
        renderer.DrawUi(engine::BuildUiDrawList(world, engine::Screen::width, engine::Screen::height));
    });
}

SceneDrawing::~SceneDrawing() { world_.RemovePhaseHook(hook_); }

int TakeScreenshot(const engine::Renderer& renderer, const std::string& path) {
    std::string error;
    if (!engine::WritePng(path, renderer.ReadPixels(), &error)) {
        std::fprintf(stderr, "vaulter: screenshot: %s\n", error.c_str());
        return kExitScreenshot;
    }
    return 0;
}
