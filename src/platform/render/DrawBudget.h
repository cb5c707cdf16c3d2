#pragma once
// The drawing steps, from full quality down to the cheapest, and the choice among them from
// measured frame times: a step down as soon as frames stay over the budget, a step up only after
// a long stretch well under it, and never back up to a step that was once too slow.
#include "platform/render/Renderer.h"

#include <span>
#include <string>

namespace engine {

struct DrawStep {
    float sceneScale;  // the 3D scene's share of the frame's pixels per side
    int samples;       // multisampling of the scene; 0: none
    bool shadows;
    // Four shadow taps and shadows on the backdrop too; without, one tap and an unshadowed
    // backdrop (beyond the runners' ground, where few shadows fall).
    bool fineShadows;
    int shadowMapSize;  // texels per side
};

class DrawBudget {
public:
    // In a browser slower than 25 frames a second is over budget (its page and compositing take
    // their share of each frame).
    static constexpr float kBudgetSeconds = 1.0f / 25.0f;
    // On the desktop, slower than 50: a 60 Hz display then drops frames, while a device that holds
    // its vsync (16.7 ms) stays at its step.
    static constexpr float kNativeBudgetSeconds = 1.0f / 50.0f;
    // Frames are judged in spans of at least this long and this many frames.
    static constexpr float kSpanSeconds = 1.0f;
    static constexpr int kSpanFrames = 4;
    // Faster than this share of the budget for kRiseSeconds: a step up.
    static constexpr float kRiseShare = 0.6f;
    static constexpr float kRiseSeconds = 4.0f;
    // Longer gaps are the page held or hidden, not drawing.
    static constexpr float kLongestFrameSeconds = 1.0f;

    // Full quality on a GPU; a software rasteriser starts where it can keep up.
    static std::span<const DrawStep> Steps();
    static int FirstStep(bool softwareRasteriser);
    static std::string Describe(const DrawStep& step);

    explicit DrawBudget(int firstStep, float budgetSeconds = kBudgetSeconds);

    // One frame that drew the scene, `seconds` after the frame before; true when the step changed.
    bool Record(float seconds);
    int step() const { return step_; }
    const DrawStep& current() const { return Steps()[static_cast<size_t>(step_)]; }
    // The frame time of the last span judged, in seconds (0 before the first).
    float lastSpanSeconds() const { return lastSpanSeconds_; }
    float budgetSeconds() const { return budgetSeconds_; }
    // The current step applied to the renderer's other settings.
    RenderQuality Quality(RenderQuality quality) const;

private:
    void StartSpan();

    float budgetSeconds_;
    int step_;
    int ceiling_;  // the best step still allowed: each better one was once too slow
    float spanSeconds_ = 0;
    int spanFrames_ = 0;
    float fastSeconds_ = 0;  // how long frames have been well under the budget
    float lastSpanSeconds_ = 0;
};

}  // namespace engine
