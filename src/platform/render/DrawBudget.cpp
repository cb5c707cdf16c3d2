/*
 * Moves the drawing quality up and down a fixed table of steps, ordered from dearest to cheapest,
 * by measured frame times. Record gathers frames into spans and judges each finished span as slow,
 * fast or in between; after construction only Record moves the step. Quality and Describe turn a
 * step into renderer settings and into readable text.
 */
#include "platform/render/DrawBudget.h"

#include <fmt/format.h>

#include <array>

namespace engine {

namespace {

// Multisampling goes first (a software rasteriser pays for every sample), then pixels and the
// finer shadows (a scene of fewer pixels needs fewer shadow texels), then the shadow pass, then
// pixels again.
constexpr std::array kSteps{
    DrawStep{1.0f, 4, true, true, 2048},   DrawStep{1.0f, 0, true, true, 2048},
    DrawStep{0.75f, 0, true, false, 1024}, DrawStep{0.5f, 0, true, false, 1024},
    DrawStep{0.5f, 0, false, false, 1024}, DrawStep{0.35f, 0, false, false, 1024},
};
constexpr int kSoftwareFirstStep = 3;

}  // namespace

std::span<const DrawStep> DrawBudget::Steps() { return kSteps; }

int DrawBudget::FirstStep(bool softwareRasteriser) { return softwareRasteriser ? kSoftwareFirstStep : 0; }

std::string DrawBudget::Describe(const DrawStep& step) {
    return fmt::format("scene at {:g} of the frame's pixels per side, {}, {}", step.sceneScale,
                       step.samples > 0 ? fmt::format("{}x multisampling", step.samples) : "no multisampling",
                       step.shadows ? fmt::format("{} shadows of {} texels", step.fineShadows ? "soft" : "hard",
                                                  step.shadowMapSize)
                                    : "no shadows");
}

DrawBudget::DrawBudget(int firstStep, float budgetSeconds)
    : budgetSeconds_(budgetSeconds), step_(firstStep), ceiling_(0) {}

void DrawBudget::StartSpan() {
    spanSeconds_ = 0;
    spanFrames_ = 0;
}

bool DrawBudget::Record(float seconds) {
    // The negated test also turns away NaN, which would otherwise poison the running sum.
    if (!(seconds > 0) || seconds > kLongestFrameSeconds) return false;
    spanSeconds_ += seconds;
    ++spanFrames_;
    if (spanSeconds_ < kSpanSeconds || spanFrames_ < kSpanFrames) return false;
    // Kept aside because StartSpan zeroes the sum that the rise count below still needs.
    const float span = spanSeconds_;
    lastSpanSeconds_ = spanSeconds_ / static_cast<float>(spanFrames_);
    StartSpan();

    if (lastSpanSeconds_ > budgetSeconds_) {
        fastSeconds_ = 0;
        if (step_ + 1 >= static_cast<int>(kSteps.size())) return false;
        // The ceiling follows the step down: when step 1 proves too slow both become 2, and steps
        // 0 and 1 stay out of reach for good.
        ceiling_ = ++step_;
        return true;
    }
    if (lastSpanSeconds_ >= budgetSeconds_ * kRiseShare) {
        fastSeconds_ = 0;
        return false;
    }
    // With a budget of 0.04 s, spans averaging under 0.024 s add up here until they reach 4 s; one
    // slower span starts the count again.
    fastSeconds_ += span;
    if (fastSeconds_ < kRiseSeconds || step_ <= ceiling_) return false;
    fastSeconds_ = 0;
    --step_;
    return true;
}

RenderQuality DrawBudget::Quality(RenderQuality quality) const {
    quality.sceneScale = current().sceneScale;
    quality.samples = current().samples;
    quality.shadows = current().shadows;
    quality.softShadows = current().fineShadows;
    quality.backdropShadows = current().fineShadows;
    quality.shadowMapSize = current().shadowMapSize;
    return quality;
}

}  // namespace engine
