// Saved values out of their range are brought into it at start, each with a log line.
#include "data/SavedValueRanges.h"
#include "platform/log/Log.h"
#include "platform/storage/MemorySettingsStore.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// One saved value and what it must be after loading; equal numbers mean the value was in range and
// must stay unlogged.
struct RangeCase {
    const char* key;
    int saved;
    int loaded;
};

class SavedValueRanges : public ::testing::TestWithParam<RangeCase> {};

// The parameter picks one key, so each case runs against a store holding nothing else.
TEST_P(SavedValueRanges, ClampsAtLoadWithALogLine) {
    const RangeCase& c = GetParam();
    engine::MemorySettingsStore store;
    store.SetInt(c.key, c.saved);
    // Starts after the seeding write, so only lines logged from here on count.
    engine::Log::Capture capture;
    ClampSavedValues(store);
    EXPECT_EQ(store.GetInt(c.key), c.loaded);
    // Works in both directions: saved -3 must log "Level" is -3, while saved 41 must not log such
    // a line.
    EXPECT_EQ(capture.Contains(std::string("\"") + c.key + "\" is " + std::to_string(c.saved)), c.saved != c.loaded);
}

// Ranges belong to the key: INT_MAX is lowered to kSavedCountCeiling for "Level" but kept for
// "Diamond". The ends are inclusive, as "keyReward" 7 becomes 3 and "daydaily" 5 becomes 4.
INSTANTIATE_TEST_SUITE_P(SavedProgress, SavedValueRanges,
                         ::testing::Values(RangeCase{"Level", INT_MAX, kSavedCountCeiling},  //
                                           RangeCase{"Level", -3, 0},                        //
                                           RangeCase{"Level", 41, 41},                       //
                                           RangeCase{"Diamond", -50, 0},                     //
                                           RangeCase{"Diamond", INT_MAX, INT_MAX},           //
                                           RangeCase{"keyReward", 7, 3},                     //
                                           RangeCase{"daydaily", 5, 4},                      //
                                           RangeCase{"TimeSpin", INT_MAX, 1600},             //
                                           RangeCase{"spinTime", INT_MAX, kSavedCountCeiling},  //
                                           RangeCase{"tutorialStep", -1, 0},                 //
                                           RangeCase{"OnMusic", 2, 1}));

// Writing a bound for a missing key would make it look saved, and code that acts on a missing key
// would then behave differently.
TEST(SavedValueRanges, LeavesMissingKeysMissing) {
    engine::MemorySettingsStore store;
    ClampSavedValues(store);
    EXPECT_FALSE(store.HasKey("Level"));
    EXPECT_FALSE(store.HasKey("Diamond"));
}

}  // namespace
