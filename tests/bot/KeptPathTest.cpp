// The bot keeps its path and walks on along it, searching again only when the path may no longer
// be the way: a new goal cell, a runner off the path, or a change of the layout or the hazards.
#include "bot/KeptPath.h"
#include "bot/NavTestMaps.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using engine::Vector3;

namespace {

// The open field is crossed from south to north.
const Vector3 kFrom{0.05f, 0, -1.05f};
const Vector3 kTo{0.05f, 0, 1.05f};

struct Walk {
    NavMap map = OpenField();
    NavGrid grid{map};
    KeptPath path;
    Vector3 feet = kFrom;
    Vector3 goal = kTo;

    const std::vector<Vector3>& Step() { return path.Toward(grid, feet, goal); }
};

}  // namespace

TEST(KeptPath, IsWalkedOnWithoutSearchingAgainAndEndsAtTheGoal) {
    Walk walk;
    const std::vector<Vector3> first = walk.Step();
    ASSERT_GT(first.size(), 10u);
    for (size_t i = 0; i + 1 < first.size(); ++i) {
        walk.feet = first[i];
        const std::vector<Vector3>& ahead = walk.Step();
        ASSERT_EQ(ahead.size(), first.size() - i - 1) << "the waypoints passed are dropped";
        EXPECT_EQ(ahead.front(), first[i + 1]);
    }
    walk.feet = first.back();
    EXPECT_EQ(walk.Step(), std::vector<Vector3>{first.back()}) << "at the goal, the goal is left";
    EXPECT_EQ(walk.path.searches(), 1);
}

TEST(KeptPath, IsSearchedAgainOnlyWhenItMayNoLongerBeTheWay) {
    struct Case {
        const char* what;
        std::function<void(Walk&)> change;
        bool searched;
    };
    const Case cases[] = {
        {"nothing changed", [](Walk&) {}, false},
        {"the goal moved within its cell", [](Walk& w) { w.goal.x += 0.03f; }, false},
        {"the goal moved to another cell", [](Walk& w) { w.goal.x += 0.3f; }, true},
        {"the runner cut a corner beside the path", [](Walk& w) { w.feet.x += 0.1f; }, false},
        {"the runner was pushed off the path", [](Walk& w) { w.feet.x += 0.5f; }, true},
        {"a chaser came near", [](Walk& w) { w.map.chasers.push_back({0.5f, 0, 0}); w.grid.Refresh(w.map); }, false},
        {"a hazard appeared", [](Walk& w) { w.map.hazards.push_back({{0.5f, 0, 0}, {0.1f, 0.1f, 0.1f}}); w.grid.Refresh(w.map); },
         true},
        {"a wall went up", [](Walk& w) { w.map.walls.push_back(Box(-1.5f, 0.9f, -0.5f, 1.1f, 0.3f)); w.grid.Refresh(w.map); },
         true},
        {"the path was forgotten", [](Walk& w) { w.path.Forget(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Walk walk;
        walk.Step();
        c.change(walk);
        walk.Step();
        EXPECT_EQ(walk.path.searches(), c.searched ? 2 : 1);
        EXPECT_EQ(walk.grid.IndexAt(walk.Step().back()), walk.grid.GoalIndexOf(walk.goal)) << "it ends at the goal";
    }
}
