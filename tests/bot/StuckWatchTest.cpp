// When the bot gives up on the straight line to its goal, and for how long.
#include "bot/StuckWatch.h"

#include <gtest/gtest.h>

namespace {
constexpr float kStep = 1.0f / 60.0f;

// Feeds a constant distance from `from` to `to` seconds.
void HoldStill(StuckWatch& watch, float from, float to, float distance) {
    for (float t = from; t < to; t += kStep) watch.Observe(t, distance);
}
}  // namespace

TEST(StuckWatch, ClosingInNeverDetours) {
    StuckWatch watch;
    watch.Restart(0, 5.0f);
    for (float t = 0; t < 5.0f; t += kStep) {
        watch.Observe(t, 5.0f - t * 0.5f);  // half a unit per second
        ASSERT_FALSE(watch.DetourToLeft(t).has_value()) << t;
    }
}

TEST(StuckWatch, NoProgressDetoursForAWhileAlternatingSides) {
    StuckWatch watch;
    watch.Restart(0, 2.0f);
    // Creeping closer by less than the progress step is still stuck.
    for (float t = 0; t < StuckWatch::kPatienceSeconds - kStep; t += kStep) {
        watch.Observe(t, 2.0f - t * 0.05f);
        ASSERT_FALSE(watch.DetourToLeft(t).has_value()) << t;
    }
    const float firstAt = StuckWatch::kPatienceSeconds + kStep;
    watch.Observe(firstAt, 1.93f);
    const std::optional<bool> first = watch.DetourToLeft(firstAt);
    ASSERT_TRUE(first.has_value());
    EXPECT_TRUE(watch.DetourToLeft(firstAt + StuckWatch::kDetourSeconds - kStep).has_value());
    const float afterFirst = firstAt + StuckWatch::kDetourSeconds + kStep;
    EXPECT_FALSE(watch.DetourToLeft(afterFirst).has_value());

    // Still stuck afterwards: patience runs again from the detour's end, then the other side.
    HoldStill(watch, afterFirst, afterFirst + StuckWatch::kPatienceSeconds - kStep, 1.9f);
    EXPECT_FALSE(watch.DetourToLeft(afterFirst + StuckWatch::kPatienceSeconds - kStep).has_value());
    const float secondAt = afterFirst + StuckWatch::kPatienceSeconds + kStep;
    watch.Observe(secondAt, 1.9f);
    const std::optional<bool> second = watch.DetourToLeft(secondAt);
    ASSERT_TRUE(second.has_value());
    EXPECT_NE(*first, *second);
}

TEST(StuckWatch, ANewGoalEndsTheDetourAndResetsPatience) {
    StuckWatch watch;
    watch.Restart(0, 1.0f);
    HoldStill(watch, 0, StuckWatch::kPatienceSeconds + 2 * kStep, 1.0f);
    const float now = StuckWatch::kPatienceSeconds + 2 * kStep;
    ASSERT_TRUE(watch.DetourToLeft(now).has_value());

    watch.Restart(now, 3.0f);
    EXPECT_FALSE(watch.DetourToLeft(now).has_value());
    HoldStill(watch, now, now + StuckWatch::kPatienceSeconds - kStep, 3.0f);
    EXPECT_FALSE(watch.DetourToLeft(now + StuckWatch::kPatienceSeconds - kStep).has_value());
}
