#pragma once
// What the browser's frames cost, and the drawing step that follows from it: the canvas at the
// device's pixel ratio capped by --pixel-ratio, the scene's resolution, multisampling and shadows
// from the measured frame time (DrawBudget). Logs the choice, each step and, now and then, the
// frame time split into game code, drawing calls and the rest (the GPU's work and the page's).
#include "app/DrawSteps.h"
#include "platform/window/WindowSize.h"

#include <string>

namespace engine {
class Renderer;
}

class WebDrawing {
public:
    // Before the window opens: the canvas takes its pixel ratio from here.
    static void CapPixelRatio(float most);

    WebDrawing(engine::Renderer& renderer, engine::WindowSize canvas);

    // One frame: `frameSeconds` since the last, of which `gameSeconds` in the world's frame
    // outside its drawing and `drawSeconds` in its drawing calls.
    void Frame(double frameSeconds, double gameSeconds, double drawSeconds);

private:
    struct Split {
        int frames = 0;
        double frame = 0;
        double game = 0;
        double draw = 0;
    };
    DrawSteps steps_;
    Split split_;
};
