#pragma once
// What "half-saved" means. A player's action that changes several saved values (a win, a
// purchase, a tutorial step, a chest box, a wheel spin, a daily gift, a costume) must reach the
// store in one commit. Each rule below names such an action and the values that move with it;
// the step from one committed state to the next breaks a rule when it moves some of them
// without the others, and the state it leaves is half-saved: a kill there keeps half the action.
//
//   first-run seed    "firtRunapp" set: the level, costume 0 owned and worn, hit points, gems
//                     and both wheel timers set with it
//   win               "Level" changed: the gems changed with it, and a chest key was added
//                     unless three were saved already
//   upgrade paid      an upgrade level rose: gems fell with it, or the tutorial step or a wheel
//                     spin moved with it (the lives checked here take no upgrade by video)
//   tutorial step     "tutorialStep" changed: exactly one upgrade level rose, and the gems fell
//                     (or were at 0)
//   chest box         "keyReward" fell: coins rose or a costume was owned with it; and coins
//                     rose only with a key spent
//   wheel spin        "TimeStartSpin", "TimeSpin" or "CountSpin" changed only with a spin
//                     ("spinTime" rising), and a spin came with its prize: gems, an upgrade
//                     level or a costume (a "spin again" prize saves nothing of its own and
//                     would show here as a spin without its prize)
//   daily gift        "dayofyear" changed: "daydaily" moved and the gift (gems or a costume)
//                     came with it
//   costume owned     a "customUnlock" key appeared: that costume is the one worn
//
// The first-run seed replaces everything, so its commit is held to its own rule alone. Values
// rewritten from others on every refresh (the three stats from the upgrade levels) and markers
// of one key belong to no rule.
#include "StoreSnapshot.h"

#include <string>
#include <vector>

namespace crash_points {

struct BrokenRule {
    std::string change;  // the action, as named above
    std::string missing; // what the step moved without what
};

// The rules the step from `from` to `to`, two committed states in a row, breaks; empty when it
// is whole.
std::vector<BrokenRule> BrokenRules(const StoreState& from, const StoreState& to);

}  // namespace crash_points
