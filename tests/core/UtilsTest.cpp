/*
 * Pins the clock stamp and the trimming of text. The stamp is month x 2592000 + day x 86400 +
 * seconds of the day, so it can go backwards and is no measure of time across a new year.
 */
#include "core/Utils.h"
#include "platform/device/Device.h"
#include "run/RunServices.h"

#include <gtest/gtest.h>

TEST(Utils, TimeNowCountsThirtyDayMonthsWithoutTheYear) {
    struct Case {
        engine::LocalDateTime at;
        int stamp;
    };
    // First case: 3 x 2592000 + 2 x 86400 + 36005 = 7984805.
    const Case cases[] = {
        {{2024, 3, 2, 10, 0, 5}, 7984805},
        {{2031, 3, 2, 10, 0, 5}, 7984805},                          // the year is not part of it
        {{2024, 12, 31, 23, 59, 59}, 12 * 2592000 + 31 * 86400 + 86399},  // the largest stamp
        {{2025, 1, 1, 0, 0, 0}, 2592000 + 86400},                   // falls back at new year
    };
    RunServices services;
    for (const Case& c : cases) {
        engine::Device::SetClock(c.at);
        EXPECT_EQ(Utils::timeNow(), c.stamp) << c.at.month << "/" << c.at.day;
    }
}

TEST(Utils, TrimRemovesSurroundingWhiteSpaceOnly) {
    EXPECT_EQ(Utils::Trim("  Bom \t"), "Bom");
    EXPECT_EQ(Utils::Trim("Jump pad"), "Jump pad");
    EXPECT_EQ(Utils::Trim(" \r\n "), "");
    EXPECT_EQ(Utils::Trim(""), "");
}
