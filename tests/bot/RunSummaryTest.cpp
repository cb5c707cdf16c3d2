/*
 * Pins the exact one-line text FormatRunSummary makes from a RunSummary: reason= appears for the
 * loss and not for the win, the x5 flag reads yes or no, and slashes join the upgrade counts.
 */
#include "bot/RunSummary.h"

#include <gtest/gtest.h>

TEST(RunSummary, OneKeyValueLinePerRunWithTheReasonOfALoss) {
    RunSummary win{1, 1, 0, 1, "Collect", true, "", 3, 41, true, 1, 2, 0, 3, {}};
    EXPECT_EQ(FormatRunSummary(win),
              "run=1 level=1 saved_level=0 map=1 mission=Collect result=win gems=3 seconds_left=41 x5=yes continues=1 upgrades=2/0/3");
    RunSummary cutOff{7, 5, 4, 5, "Catch", false, "cut_off", 0, 0, false, 0, 0, 0, 0, {}};
    EXPECT_EQ(FormatRunSummary(cutOff), "run=7 level=5 saved_level=4 map=5 mission=Catch result=lose reason=cut_off "
                                        "gems=0 seconds_left=0 x5=no continues=0 upgrades=0/0/0");
}
