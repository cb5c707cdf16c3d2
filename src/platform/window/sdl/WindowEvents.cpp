/*
 * Translates SDL events, one at a time, into Input calls and world pauses. Pointer positions are
 * first brought to drawable pixels, from window points for the mouse and from fractions for
 * fingers. One finger is followed by its id from down to up while others are ignored. Focus and
 * background changes share SetPaused, which passes on only real changes of state.
 */
#include "platform/window/sdl/WindowEvents.h"

#include "platform/input/Input.h"
#include "platform/scene/World.h"

namespace engine {

namespace {

// Window pixels, top-left origin and y down, as Input takes them.
Vector2 FromWindowPoint(int x, int y, const SurfaceSize& s) {
    // A window 540 points wide with 1080 drawable pixels gives a scale of 2, so x = 100 becomes
    // 200. A window size of zero falls back to a scale of 1 instead of dividing by zero.
    const float sx = s.windowWidth > 0 ? static_cast<float>(s.pixelWidth) / static_cast<float>(s.windowWidth) : 1.0f;
    const float sy = s.windowHeight > 0 ? static_cast<float>(s.pixelHeight) / static_cast<float>(s.windowHeight) : 1.0f;
    return {static_cast<float>(x) * sx, static_cast<float>(y) * sy};
}

// Touch positions come as fractions of the window.
Vector2 FromTouch(float x, float y, const SurfaceSize& s) {
    return {x * static_cast<float>(s.pixelWidth), y * static_cast<float>(s.pixelHeight)};
}

}  // namespace

void WindowEvents::Handle(const SDL_Event& event, World& world, const SurfaceSize& surface) {
    switch (event.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetPaused(world, true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetPaused(world, false);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            SetPaused(world, true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            SetPaused(world, false);
            break;
        case SDL_KEYDOWN:
            // Key repeats are skipped, so holding the key down counts as one press.
            if (!event.key.repeat && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
                Input::BackKey();
            }
            break;
        // SDL also reports touches as mouse events; those are taken from the finger events instead.
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                Input::PointerDown(FromWindowPoint(event.button.x, event.button.y, surface));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                Input::PointerUp(FromWindowPoint(event.button.x, event.button.y, surface));
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                Input::PointerMove(FromWindowPoint(event.motion.x, event.motion.y, surface));
            }
            break;
        case SDL_FINGERDOWN:
            // A finger that lands while another is held is ignored for its whole touch. Even after
            // the first one lifts, its motion and release do nothing, because fingerDown_ is false
            // until a new finger lands.
            if (!fingerDown_) {
                fingerDown_ = true;
                finger_ = event.tfinger.fingerId;
                Input::PointerDown(FromTouch(event.tfinger.x, event.tfinger.y, surface));
            }
            break;
        case SDL_FINGERMOTION:
            if (fingerDown_ && event.tfinger.fingerId == finger_) {
                Input::PointerMove(FromTouch(event.tfinger.x, event.tfinger.y, surface));
            }
            break;
        case SDL_FINGERUP:
            // Only the followed finger ends the press; after that the next finger to land becomes
            // the pointer.
            if (fingerDown_ && event.tfinger.fingerId == finger_) {
                fingerDown_ = false;
                Input::PointerUp(FromTouch(event.tfinger.x, event.tfinger.y, surface));
            }
            break;
        default:
            break;
    }
}

// One app switch can bring both a focus and a background event, and this test lets the first
// through and drops the second. There is one flag and no count, so either kind of resume ends the
// pause, whichever event began it.
void WindowEvents::SetPaused(World& world, bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    Input::NoteApplicationPause(paused);
    world.SetApplicationPaused(paused);
}

}  // namespace engine
