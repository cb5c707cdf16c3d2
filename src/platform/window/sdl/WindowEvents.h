#pragma once
// Turns SDL events into the engine's: the primary pointer (left mouse button, or the first finger
// down) and the back key (Escape, Android's back) go to Input in window pixels (top-left origin,
// y down; drawable pixels on high-density screens); losing and regaining focus, or going to the
// background and back, pause and resume the world.
#include <SDL.h>

namespace engine {

class World;

// Window points (what mouse events use) and drawable pixels; they differ on high-density screens.
struct SurfaceSize {
    int windowWidth = 0;
    int windowHeight = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;
};

class WindowEvents {
public:
    void Handle(const SDL_Event& event, World& world, const SurfaceSize& surface);
    bool quitRequested() const { return quit_; }
    void SetPaused(World& world, bool paused);

private:

    bool quit_ = false;
    bool paused_ = false;
    bool fingerDown_ = false;
    SDL_FingerID finger_ = 0;
};

}  // namespace engine
