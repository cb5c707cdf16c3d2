/*
 * Checks that a nested log capture takes the lines while it lives and hands capturing back to the
 * outer one.
 */
#include "platform/log/Log.h"

#include <gtest/gtest.h>

TEST(Log, CaptureCollectsLinesAndRestoresPrevious) {
    engine::Log::Capture outer;
    {
        engine::Log::Capture inner;
        engine::Log::Info("LoadMapLevel() {}", 3);
        EXPECT_TRUE(inner.Contains("LoadMapLevel() 3"));
    }
    engine::Log::Write("after");
    ASSERT_EQ(outer.Lines().size(), 1u);
    EXPECT_EQ(outer.Lines()[0], "after");
}
