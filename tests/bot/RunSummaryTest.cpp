/*
 * Pins the exact line that FormatRunSummary makes of a RunSummary: key=value fields in a fixed
 * order with one space between them. Whole strings are compared, so a field added, renamed or
 * moved there has to change in each expected line here.
 */
#include "bot/RunSummary.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

TEST(RunSummary, OneKeyValueLinePerRunWithTheReasonOfALoss) {
    // Only the lost run below carries reason=, and neither line has won=, as the closing list is
    // empty in both.
    RunSummary win{1, 1, 0, 1, "Collect", true, "", 3, 41, true, 1, 2, 0, 3, {}};
    EXPECT_EQ(FormatRunSummary(win),
              "run=1 level=1 saved_level=0 map=1 mission=Collect result=win gems=3 seconds_left=41 x5=yes continues=1 upgrades=2/0/3");
    RunSummary cutOff{7, 5, 4, 5, "Catch", false, "cut_off", 0, 0, false, 0, 0, 0, 0, {}};
    EXPECT_EQ(FormatRunSummary(cutOff), "run=7 level=5 saved_level=4 map=5 mission=Catch result=lose reason=cut_off "
                                        "gems=0 seconds_left=0 x5=no continues=0 upgrades=0/0/0");
}

// A remote Mission_Enemy is any text: it must neither cut the line nor split it into more fields.
TEST(RunSummary, TheMissionTextStaysOneTokenOnTheLine) {
    // The length 8 keeps the zero byte inside the string; the bare literal would end after Coll.
    // The backslash is escaped too, so text that merely looks like an escape stays
    // distinguishable.
    const std::pair<std::string, std::string> missions[] = {
        {std::string("Coll\0ect", 8), "Coll\\x00ect"},
        {"two words", "two\\x20words"},
        {"line\nrun=99", "line\\x0arun=99"},
        {"back\\slash", "back\\x5cslash"},
        {"", ""},
        {"Sammeln \xC3\xBC", "Sammeln\\x20\xC3\xBC"},  // UTF-8 stays readable
    };
    for (const auto& [mission, written] : missions) {
        RunSummary run{2, 3, 2, 1, mission, true, "", 4, 9, false, 0, 1, 1, 1, {"daily:gems+100"}};
        EXPECT_EQ(FormatRunSummary(run), "run=2 level=3 saved_level=2 map=1 mission=" + written +
                                             " result=win gems=4 seconds_left=9 x5=no continues=0 upgrades=1/1/1 "
                                             "won=daily:gems+100");
    }
}
