#pragma once
// The drawing step the renderer draws at, chosen from the measured frame time by a DrawBudget:
// a software rasteriser starts where it can keep up, a GPU at full quality. The first step and
// each change are logged ("draw: step ...").
#include "platform/render/DrawBudget.h"

#include <string>

namespace engine {
class Renderer;
}

class DrawSteps {
public:
    DrawSteps(engine::Renderer& renderer, float budgetSeconds);

    // Sets the first step on the renderer and logs it.
    void Start();
    // One frame `seconds` after the one before; true when the step changed (set and logged).
    bool Frame(double seconds);
    void LogStep(const std::string& why) const;
    const engine::DrawBudget& budget() const { return budget_; }

private:
    engine::Renderer& renderer_;
    engine::DrawBudget budget_;
};
