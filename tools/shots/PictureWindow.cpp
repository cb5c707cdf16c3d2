/*
 * Pairs a window with the renderer that draws through its context, and turns a world into a PNG by
 * drawing a frame and reading its pixels back.
 */
#include "shots/PictureWindow.h"

#include "platform/scene/World.h"
#include "platform/ui/UiSystem.h"
#include "platform/window/PngFile.h"

std::unique_ptr<PictureWindow> PictureWindow::Open(const std::string& title, std::string* error) {
    auto window = engine::Window::Open({{kWidth, kHeight}, title, true}, error);
    // The renderer draws through the context the window made current.
    auto renderer = window ? engine::Renderer::Create(error) : nullptr;
    // Covers both failures: without a window Create is not called, so the window's own message
    // stays in *error.
    if (!renderer) return nullptr;
    return std::unique_ptr<PictureWindow>(new PictureWindow(std::move(window), std::move(renderer)));
}

// Members are destroyed in reverse order of declaration, so the renderer goes while its window
// still exists.
PictureWindow::PictureWindow(std::unique_ptr<engine::Window> window, std::unique_ptr<engine::Renderer> renderer)
    : window_(std::move(window)), renderer_(std::move(renderer)) {}

void PictureWindow::Draw(engine::World& world, bool withUi) {
    renderer_->DrawScene(world, kWidth, kHeight);
    if (withUi) renderer_->DrawUi(engine::BuildUiDrawList(world, kWidth, kHeight));
}

bool PictureWindow::Save(engine::World& world, const std::filesystem::path& path, bool withUi, std::string* error) {
    Draw(world, withUi);
    return engine::WritePng(path, renderer_->ReadPixels(), error);
}
