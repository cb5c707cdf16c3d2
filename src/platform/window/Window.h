#pragma once
// The game's window: an SDL window with an OpenGL ES 3.0 context (EGL), current on the thread
// that opened it, with vsync when the driver offers it.
#include "platform/window/WindowSize.h"

#include <memory>
#include <string>

namespace engine {

class World;

struct WindowSettings {
    WindowSize size;
    std::string title = "Vaulter";
    bool hidden = false;  // for off-screen work such as benchmarks
};

class Window {
public:
    // Null with *error set when there is no display or no OpenGL ES 3.0 context to be had.
    static std::unique_ptr<Window> Open(const WindowSettings& settings, std::string* error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Hands this frame's events to `world`; false once the window is asked to close.
    bool PumpEvents(World& world);
    // Drops this frame's events, for a front end that takes no input from the window (a replay
    // being watched); false once the window is asked to close.
    bool DropEvents();
    // Pauses or resumes the app as the system's own pause events do, for a front end that learns
    // of it elsewhere (a browser page hidden and shown again); repeats are ignored.
    void SetPaused(World& world, bool paused);
    void Present();
    // The drawable size in pixels.
    WindowSize pixelSize() const;

private:
    struct Native;  // the backend's window and context (window/sdl/)
    explicit Window(std::unique_ptr<Native> native);

    std::unique_ptr<Native> native_;
};

}  // namespace engine
