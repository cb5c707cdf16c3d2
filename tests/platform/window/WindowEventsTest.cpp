/*
 * Turns hand-made SDL events into engine input and checks the result at both exits: the global
 * Input state, and the pause callbacks received by a component in a live world. Events go through
 * WindowEvents::Handle with a fixed surface of density two. The input tests then call
 * Input::BeginFrame before they query anything, while pause callbacks are compared straight after
 * sending. Window size parsing is tested apart, without the fixture.
 */
#include "platform/input/Input.h"
#include "platform/scene/World.h"
#include "platform/window/sdl/WindowEvents.h"
#include "platform/window/WindowSize.h"
#include "run/RunServices.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

// Keeps the callbacks in order of arrival, so a repeated pause or resume shows up as an extra
// element and not just as the same final state.
class PauseProbe : public Cloneable<PauseProbe> {
public:
    std::vector<bool> calls;
    void OnApplicationPause(bool paused) override { calls.push_back(paused); }
};

// A 540 × 960 window drawn at twice the density.
constexpr SurfaceSize kSurface{540, 960, 1080, 1920};

class RenderWindowEvents : public ::testing::Test {
protected:
    RenderWindowEvents() {
        probe = GameObject::Create("probe")->AddComponent<PauseProbe>();
        world.Frame(0.02f);
    }

    void Send(const SDL_Event& e) { events.Handle(e, world, kSurface); }
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        // SDL_Event is a union: it is zeroed first, then only the member that belongs to `type` is
        // filled.
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.which = which;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.button = button;
            e.button.which = which;
        }
        return e;
    }
    // SDL gives finger positions as fractions of the window, unlike the mouse's window
    // coordinates, so x and y run from 0 to 1 here.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event Key(SDL_Keycode key, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        e.key.repeat = repeat;
        return e;
    }
    static SDL_Event WindowEvent(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }

    // Declared before the world, so the services are constructed first and outlive it on teardown.
    RunServices services;
    World world;
    PauseProbe* probe = nullptr;
    WindowEvents events;
};

}  // namespace

TEST_F(RenderWindowEvents, TheLeftButtonIsThePointerInDrawablePixelsFromTheTopLeft) {
    // Window coordinates are doubled by the surface's density: (100, 200) becomes (200, 400).
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 100, 200));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_EQ(Input::pointerPosition(), Vector2(200, 400));

    Send(Mouse(SDL_MOUSEMOTION, 110, 190));
    // The right press carries position (0, 0); the pointer must stay at the last motion, (110,
    // 190) doubled to (220, 380), and the left button must still count as held.
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 0, 0, SDL_BUTTON_RIGHT));
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetPointerDown()) << "only the left button presses";
    EXPECT_TRUE(Input::GetPointer());
    EXPECT_EQ(Input::pointerPosition(), Vector2(220, 380));

    Send(Mouse(SDL_MOUSEBUTTONUP, 110, 190));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetPointerUp());
    EXPECT_FALSE(Input::GetPointer());
}

TEST_F(RenderWindowEvents, TheFirstFingerIsThePointerAndTouchMouseEchoesAreIgnored) {
    Send(Finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f));
    // SDL marks mouse events it makes up from touches with SDL_TOUCH_MOUSEID. If this one were
    // taken, the pointer would jump to (0, 0) instead of staying at 0.25 × 1080 = 270 and 0.5 ×
    // 1920 = 960.
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 0, 0, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    Send(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_EQ(Input::pointerPosition(), Vector2(270, 960));

    // Finger 8 moves and lifts while finger 7 is still down, so the pointer has to be tied to the
    // id that pressed first.
    Send(Finger(SDL_FINGERMOTION, 8, 0.1f, 0.1f));
    Send(Finger(SDL_FINGERUP, 8, 0.1f, 0.1f));
    Send(Finger(SDL_FINGERMOTION, 7, 0.5f, 0.25f));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetPointer()) << "a second finger neither moves nor lifts the pointer";
    EXPECT_EQ(Input::pointerPosition(), Vector2(540, 480));

    Send(Finger(SDL_FINGERUP, 7, 0.5f, 0.25f));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetPointerUp());
}

TEST_F(RenderWindowEvents, EscapeAndTheAndroidBackKeyAreTheBackKey) {
    for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        Send(Key(key));
        Input::BeginFrame();
        EXPECT_TRUE(Input::GetBackKeyDown()) << key;
    }
    // The last loop pass left the back key down, so the false result below also needs BeginFrame
    // to drop that earlier press.
    Send(Key(SDLK_ESCAPE, 1));
    Send(Key(SDLK_SPACE));
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetBackKeyDown()) << "neither a held key's repeats nor other keys";
}

TEST_F(RenderWindowEvents, FocusAndBackgroundPauseAndResumeOncePerChange) {
    Send(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    // Going to the background after losing focus is a second reason to pause an already paused
    // run; it must add no call, and neither must the second focus gain.
    Send(background);
    Send(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    Send(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_EQ(probe->calls, (std::vector<bool>{true, false}));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(events.quitRequested());
    Send(quit);
    EXPECT_TRUE(events.quitRequested());
}

TEST_F(RenderWindowEvents, APauseFromOutsideAndTheSystemsOwnShareOneState) {
    // Four requests from two sources must give one pause and one resume.
    events.SetPaused(world, true);  // a browser page hidden
    Send(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    events.SetPaused(world, false);  // shown again
    Send(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_EQ(probe->calls, (std::vector<bool>{true, false}));
}

TEST(RenderWindowSize, ParsesWidthByHeightAndRejectsTheRest) {
    EXPECT_EQ(ParseWindowSize("540x960"), (WindowSize{540, 960}));
    EXPECT_EQ(ParseWindowSize("1080x1920"), (WindowSize{1080, 1920}));
    // Each entry breaks one rule: a missing part, a zero or negative side, a third number, a
    // capital X, or a leading space. "99999x10" is well formed and refused for its size alone.
    for (const char* bad : {"", "540", "x960", "540x", "0x960", "-5x960", "540x960x2", "540X960", "big", "99999x10",
                            " 540x960"}) {
        EXPECT_FALSE(ParseWindowSize(bad)) << '"' << bad << '"';
    }
}
