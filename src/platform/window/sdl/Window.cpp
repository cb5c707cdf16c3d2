/*
 * Opens an SDL window with its OpenGL ES context and passes event pumping, buffer swaps and size
 * queries on to SDL. Open acquires the video subsystem, the window and the context in that order
 * and gives back what it already holds when a later step fails; the destructor releases all three
 * in reverse. The WindowEvents kept beside the handles turns events into input and pauses, so its
 * finger, pause and quit state lasts from one pump to the next.
 */
#include "platform/window/Window.h"

#include "platform/log/Log.h"
#include "platform/window/sdl/WindowEvents.h"

namespace engine {

// The handles are raw and this struct does not free them: the destructor of the Window that takes
// it does.
struct Window::Native {
    SDL_Window* window;
    SDL_GLContext context;
    WindowEvents events;

    // Asks SDL afresh at each call, so a resize needs no cached size to be refreshed.
    SurfaceSize Surface() const {
        SurfaceSize s;
        SDL_GetWindowSize(window, &s.windowWidth, &s.windowHeight);
        SDL_GL_GetDrawableSize(window, &s.pixelWidth, &s.pixelHeight);
        return s;
    }
};

namespace {

// SDL keeps just its latest message, so this has to run before any cleanup call that could replace
// it.
std::string SdlError(const char* what) { return std::string(what) + ": " + SDL_GetError(); }

// SDL reads these attributes while creating the window and the context, so they must be set before
// SDL_CreateWindow.
void RequestEs3Context() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowSettings& settings, std::string* error) {
    // One context path everywhere: EGL, as on phones, also on X11 desktops.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    // Only the video subsystem: audio opens and closes its own.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        *error = SdlError("cannot start SDL video");
        return nullptr;
    }
    // Without a display SDL falls back to drawing off-screen, which nobody would see; that is
    // only wanted when asked for by name.
    const std::string driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        *error = "no display to open a window on (set SDL_VIDEODRIVER=offscreen to draw off-screen)";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    RequestEs3Context();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.hidden) flags |= SDL_WINDOW_HIDDEN;
    SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          settings.size.width, settings.size.height, flags);
    if (!window) {
        *error = SdlError("cannot open a window");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        *error = SdlError("cannot get an OpenGL ES 3.0 context");
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // This acts on the current context, which SDL_GL_CreateContext has just made current. A
    // refusal is only logged and the window still opens.
    if (SDL_GL_SetSwapInterval(1) != 0) Log::Info("window: no vsync ({}); frames are paced by the clock", SDL_GetError());
    return std::unique_ptr<Window>(new Window(std::make_unique<Native>(Native{window, context, {}})));
}

Window::Window(std::unique_ptr<Native> native) : native_(std::move(native)) {}

// The context goes before the window it was made for, and the last call pairs with the
// SDL_InitSubSystem in Open.
Window::~Window() {
    SDL_GL_DeleteContext(native_->context);
    SDL_DestroyWindow(native_->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The surface is measured once, so all events of this batch are scaled alike. A quit request is
// remembered in the event state, and the rest of the queue is still handled.
bool Window::PumpEvents(World& world) {
    const SurfaceSize surface = native_->Surface();
    SDL_Event event;
    while (SDL_PollEvent(&event)) native_->events.Handle(event, world, surface);
    return !native_->events.quitRequested();
}

// Empties the whole queue even after a quit event. The quit is not stored here, so only the call
// that meets it returns false.
bool Window::DropEvents() {
    SDL_Event event;
    bool open = true;
    while (SDL_PollEvent(&event)) open = open && event.type != SDL_QUIT;
    return open;
}

void Window::SetPaused(World& world, bool paused) { native_->events.SetPaused(world, paused); }

void Window::Present() { SDL_GL_SwapWindow(native_->window); }

// Can be larger than the size given to Open, which SDL takes in window points.
WindowSize Window::pixelSize() const {
    const SurfaceSize s = native_->Surface();
    return {s.pixelWidth, s.pixelHeight};
}

}  // namespace engine
