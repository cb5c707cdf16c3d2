/*
 * Feeds made-up frame times to a DrawBudget and checks which drawing step it moves to. A step is
 * an index into DrawBudget::Steps(), 0 being the richest and higher ones cheaper. Record takes one
 * frame's seconds and returns true when the step changes; Play repeats that over a stretch of
 * time. A budget carries its history between calls, so their order on one object matters.
 */
#include "platform/render/DrawBudget.h"

#include <gtest/gtest.h>

using engine::DrawBudget;

namespace {

constexpr float kSlow = DrawBudget::kBudgetSeconds * 2;              // over budget
constexpr float kSteady = DrawBudget::kBudgetSeconds * 0.8f;          // within it, not fast
constexpr float kFast = DrawBudget::kBudgetSeconds * DrawBudget::kRiseShare / 2;  // well under it
const int kLastStep = static_cast<int>(DrawBudget::Steps().size()) - 1;

// Frames of `seconds` for `total` seconds; the steps the budget passed through.
std::vector<int> Play(DrawBudget& budget, float seconds, float total) {
    std::vector<int> steps;
    for (float t = 0; t < total; t += seconds) {
        if (budget.Record(seconds)) steps.push_back(budget.step());
    }
    return steps;
}

}  // namespace

TEST(DrawBudget, StartsWithMultisamplingOnAGpuAndWithoutOnASoftwareRasteriser) {
    EXPECT_EQ(DrawBudget::Steps()[DrawBudget::FirstStep(false)].samples, 4);
    EXPECT_EQ(DrawBudget::FirstStep(false), 0);
    const engine::DrawStep& software = DrawBudget::Steps()[DrawBudget::FirstStep(true)];
    EXPECT_EQ(software.samples, 0);
    EXPECT_LT(software.sceneScale, 1.0f);
    // Each step costs no more than the one before it.
    for (size_t i = 1; i < DrawBudget::Steps().size(); ++i) {
        // Neighbours may tie in a field, but no field may rise again, so stepping down never
        // brings back a cost already shed.
        const engine::DrawStep& better = DrawBudget::Steps()[i - 1];
        const engine::DrawStep& cheaper = DrawBudget::Steps()[i];
        SCOPED_TRACE(DrawBudget::Describe(cheaper));
        EXPECT_LE(cheaper.sceneScale, better.sceneScale);
        EXPECT_LE(cheaper.samples, better.samples);
        EXPECT_LE(cheaper.shadows, better.shadows);
        EXPECT_LE(cheaper.fineShadows, better.fineShadows);
    }
}

TEST(DrawBudget, SlowFramesStepDownOncePerSpanToTheCheapestStep) {
    DrawBudget budget(0);
    // Three slow frames are too few to judge, however long they took.
    for (int i = 0; i < DrawBudget::kSpanFrames - 1; ++i) EXPECT_FALSE(budget.Record(0.5f));
    // The frame that fills the span triggers the step down. lastSpanSeconds is then a figure per
    // frame, 0.5, not the sum over the span.
    EXPECT_TRUE(budget.Record(0.5f));
    EXPECT_EQ(budget.step(), 1);
    EXPECT_NEAR(budget.lastSpanSeconds(), 0.5f, 1e-6f);

    // From step 1, slow frames must pass through every later step without a skip, then stay at the
    // last and report no more changes.
    std::vector<int> expected;
    for (int step = 2; step <= kLastStep; ++step) expected.push_back(step);
    EXPECT_EQ(Play(budget, kSlow, 30.0f), expected);

    // fineShadows drives both the soft and the backdrop shadows, while fog stays on even at the
    // cheapest step.
    const engine::RenderQuality quality = budget.Quality({});
    EXPECT_EQ(quality.sceneScale, budget.current().sceneScale);
    EXPECT_EQ(quality.samples, budget.current().samples);
    EXPECT_EQ(quality.shadows, budget.current().shadows);
    EXPECT_EQ(quality.softShadows, budget.current().fineShadows);
    EXPECT_EQ(quality.backdropShadows, budget.current().fineShadows);
    EXPECT_TRUE(quality.fog);
}

TEST(DrawBudget, FastFramesStepUpSlowlyAndNeverBackToAStepFoundTooSlow) {
    const struct {
        const char* what;
        float frames;
        float seconds;
        std::vector<int> steps;
    } cases[] = {
        {"steady frames keep the step", kSteady, 20.0f, {}},
        {"fast frames climb a step per rise", kFast, DrawBudget::kRiseSeconds * 3.5f, {2, 1, 0}},
        {"short fast stretches do not climb", kFast, DrawBudget::kRiseSeconds - DrawBudget::kSpanSeconds, {}},
        // Hidden pages and clock jumps are no frames.
        {"long gaps count for nothing", DrawBudget::kLongestFrameSeconds * 2, 20.0f, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Step 3 leaves room to move either way. Three and a half rises of fast frames make three
        // whole climbs, to 2, 1 and 0.
        DrawBudget budget(3);
        EXPECT_EQ(Play(budget, c.frames, c.seconds), c.steps);
    }

    // One and a half spans hold one full span to judge, so the budget falls from 3 to 4 and no
    // further. Even a minute of fast frames can't lift it back.
    DrawBudget budget(3);
    EXPECT_EQ(Play(budget, kSlow, DrawBudget::kSpanSeconds * 1.5f), std::vector<int>{4});
    EXPECT_EQ(Play(budget, kFast, 60.0f), std::vector<int>{}) << "step 3 was too slow once";
    EXPECT_FALSE(budget.Record(0.0f));
    EXPECT_FALSE(budget.Record(-1.0f));
}

TEST(DrawBudget, TheDesktopBudgetHoldsAVsyncedDisplayAndDropsWhatTheBrowserWouldKeep) {
    constexpr float kVsync = 1.0f / 60.0f;
    constexpr float kThirtyAFrame = 0.030f;  // within the browser's budget, past the desktop's
    const struct {
        const char* what;
        float budget;
        float frames;
        std::vector<int> steps;
    } cases[] = {
        {"a 60 Hz display keeps the desktop's top step", DrawBudget::kNativeBudgetSeconds, kVsync, {}},
        {"30 ms frames step the desktop down", DrawBudget::kNativeBudgetSeconds, kThirtyAFrame, {1}},
        {"30 ms frames hold in the browser", DrawBudget::kBudgetSeconds, kThirtyAFrame, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Two cases play the same 30 ms frames, so the budget passed here alone decides between
        // dropping and holding.
        DrawBudget budget(0, c.budget);
        EXPECT_EQ(Play(budget, c.frames, DrawBudget::kSpanSeconds * 1.5f), c.steps);
    }
}
