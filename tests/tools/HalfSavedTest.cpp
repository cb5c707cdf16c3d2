// crash-points' rules of a whole change, on steps between two committed states.
#include "crash-points/HalfSaved.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using crash_points::BrokenRules;
using crash_points::StoreState;

// Each case is one step between two stores, passed to BrokenRules as a before and an after state.
// Saves that belong together must appear in the same step: the whole win moves Level from 2 to 3,
// Diamond from 500 to 580 and keyReward from 1 to 2 and breaks nothing, while the same step
// without keyReward reports "win".
TEST(HalfSaved, EachRuleTellsAWholeStepFromHalfOfIt) {
    struct Case {
        const char* what;
        StoreState from;
        StoreState to;
        // Compared as an ordered list with repeats kept, so a change that breaks two rules is
        // listed twice, as for the tutorial step alone.
        std::vector<std::string> broken;  // the changes the step splits
    };
    const StoreState mid{{"Level", "int 2"}, {"Diamond", "int 500"}, {"keyReward", "int 1"}, {"tutorialStep", "int 0"}};
    // Lays the given keys over a copy of mid, replacing or adding them. Keys not named stay as in
    // mid, so a case leaves out half of a change simply by not naming its key.
    const auto with = [&](StoreState changes) {
        StoreState state = mid;
        for (auto& [key, value] : changes) state[key] = value;
        return state;
    };
    const Case cases[] = {
        {"a gem credit alone", mid, with({{"Diamond", "int 510"}}), {}},
        {"a win whole", mid, with({{"Level", "int 3"}, {"Diamond", "int 580"}, {"keyReward", "int 2"}}), {}},
        {"a win without its key", mid, with({{"Level", "int 3"}, {"Diamond", "int 580"}}), {"win"}},
        {"a tutorial step whole", mid,
         with({{"tutorialStep", "int 1"}, {"LevelHitPoint", "int 1"}, {"Diamond", "int 290"}}), {}},
        {"a tutorial step's charge at no gems", with({{"Diamond", "int 0"}}),
         with({{"tutorialStep", "int 1"}, {"LevelHitPoint", "int 1"}, {"Diamond", "int 0"}}), {}},
        {"a tutorial upgrade alone", mid, with({{"LevelHitPoint", "int 1"}}), {"upgrade paid"}},
        {"a tutorial step alone", mid, with({{"tutorialStep", "int 1"}}), {"tutorial step", "tutorial step"}},
        {"a chest box whole", mid, with({{"keyReward", "int 0"}, {"coin", "int 140"}}), {}},
        {"a chest key without its prize", mid, with({{"keyReward", "int 0"}}), {"chest box"}},
        {"chest coins without their key", mid, with({{"coin", "int 140"}}), {"chest box"}},
        {"a spin with its timer and prize", mid,
         with({{"spinTime", "int 1"}, {"TimeStartSpin", "int 7894800"}, {"Diamond", "int 550"}}), {}},
        {"a spin's timer alone", mid, with({{"TimeStartSpin", "int 7894800"}}), {"wheel spin"}},
        {"a wheel upgrade with its spin", mid, with({{"spinTime", "int 2"}, {"LevelBooster", "int 1"}}), {}},
        {"a daily gift without its gift", mid, with({{"dayofyear", "int 60"}, {"daydaily", "int 1"}}), {"daily gift"}},
        {"a costume owned, not worn", mid, with({{"customUnlock3", "int 1"}}), {"costume owned"}},
        {"the first-run seed, held to its own rule", {},
         {{"firtRunapp", "int 1"}, {"Level", "int 0"}, {"customUnlock0", "int 1"}, {"costumecurrent", "int 0"},
          {"hp_Player", "int 150"}, {"Diamond", "int 100"}, {"TimeSpin", "int 300"}, {"TimeStartSpin", "int 0"}},
         {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> broken;
        for (const auto& rule : BrokenRules(c.from, c.to)) broken.push_back(rule.change);
        // A non-fatal check, so one failing case does not keep the later ones from running; c.what
        // names the case in the output.
        EXPECT_EQ(broken, c.broken) << c.what;
    }
}
