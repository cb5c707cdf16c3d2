/*
 * Passes measured frame times to a DrawBudget and, when that picks another step, sets its quality
 * on the renderer and logs it. Start has to run first, since the constructor only chooses the step
 * and does not set it.
 */
#include "app/DrawSteps.h"

#include "platform/log/Log.h"
#include "platform/render/Renderer.h"

DrawSteps::DrawSteps(engine::Renderer& renderer, float budgetSeconds)
    : renderer_(renderer), budget_(engine::DrawBudget::FirstStep(renderer.softwareRasteriser()), budgetSeconds) {}

void DrawSteps::Start() {
    renderer_.SetQuality(budget_.Quality({}));
    LogStep("first");
}

void DrawSteps::LogStep(const std::string& why) const {
    engine::Log::Info("draw: step {} of {} ({}), {}", budget_.step() + 1, engine::DrawBudget::Steps().size(),
                      engine::DrawBudget::Describe(budget_.current()), why);
}

// The order of the two tests matters: Record must not be reached for a frame without a scene.
bool DrawSteps::Frame(double seconds) {
    // Frames of UI alone say nothing about the scene's cost.
    if (!renderer_.stats().scene || !budget_.Record(static_cast<float>(seconds))) return false;
    renderer_.SetQuality(budget_.Quality({}));
    LogStep(fmt::format("after frames of {:.0f} ms", 1000.0 * budget_.lastSpanSeconds()));
    return true;
}
