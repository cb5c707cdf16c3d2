// The bot's way-finding: round what stops a runner, over what it climbs, and never into a jump
// that would carry it out of the play area.
#include "bot/NavGrid.h"
#include "bot/NavTestMaps.h"
#include "bot/SteeringPolicy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using engine::Bounds;
using engine::Vector3;

namespace {

// Height is ignored and the comparisons are strict, so a point exactly on the edge is not on the
// footprint.
bool OnFootprint(const Vector3& p, const Bounds& box) {
    return p.x > box.min().x && p.x < box.max().x && p.z > box.min().z && p.z < box.max().z;
}

// Looks at the waypoints alone, not at the segments between them. An empty path gives false, so an
// EXPECT_FALSE on this needs another check that the path reaches its goal.
bool AnyOn(const std::vector<Vector3>& path, const Bounds& box) {
    return std::ranges::any_of(path, [&](const Vector3& p) { return OnFootprint(p, box); });
}

// Scales to unit length, so Heading(1, -1) is about (0.707, 0, -0.707).
Vector3 Heading(float x, float z) { return Vector3{x, 0, z}.normalized(); }

}  // namespace

TEST(NavGrid, PathsGoRoundBlockersOverClimbableWallsAndClearOfHazards) {
    const Vector3 from{0, 0, -1}, to{0, 0, 1};
    {
        const NavGrid grid(OpenField());
        const std::vector<Vector3> path = grid.PathTo(from, to);
        // Stops here on an empty path, because back() on an empty vector is undefined.
        ASSERT_FALSE(path.empty());
        EXPECT_LT(Vector3::Distance(path.back(), to), 0.1f);
        EXPECT_LT(path.size(), 25u) << "an open field is crossed straight";
    }
    {
        NavMap map = OpenField();
        // Spans x from -2, the west edge, to 1, so the only way through is the gap between x = 1
        // and x = 2.
        map.blockers.push_back(Box(-2, -0.1f, 1, 0.1f, 1));
        const std::vector<Vector3> path = NavGrid(map).PathTo(from, to);
        EXPECT_LT(Vector3::Distance(path.back(), to), 0.1f);
        EXPECT_FALSE(AnyOn(path, map.blockers[0]));
        // With a projection, max compares by x but returns the whole point, hence the second x at
        // the end.
        EXPECT_GT(std::ranges::max(path, {}, &Vector3::x).x, 1.0f) << "round the blocker's open end";
    }
    {
        NavMap map = OpenField();
        // Reaches from edge to edge of the field, so there is no way round and arriving at the
        // goal means climbing.
        map.walls.push_back(Box(-2, -0.1f, 2, 0.1f, 0.3f));
        const std::vector<Vector3> path = NavGrid(map).PathTo(from, to);
        EXPECT_LT(Vector3::Distance(path.back(), to), 0.1f);
        EXPECT_TRUE(AnyOn(path, map.walls[0])) << "over the wall";
    }
    {
        NavMap map = OpenField();
        // Sits on the straight line from start to goal with open ground on both sides, so a path
        // that ignored it would run through it.
        map.hazards.push_back(Box(-0.2f, -0.2f, 0.2f, 0.2f, 0.1f));
        const std::vector<Vector3> path = NavGrid(map).PathTo(from, to);
        EXPECT_LT(Vector3::Distance(path.back(), to), 0.1f);
        EXPECT_FALSE(AnyOn(path, map.hazards[0]));
    }
}

TEST(NavGrid, ALowWallIsCrossedOnlyByItsVault) {
    NavMap map = OpenField();
    map.walls.push_back(Box(-2, -0.05f, 2, 0.05f, 0.15f));  // under the climbing probe
    const Vector3 from{0, 0, -1}, to{0, 0, 1};
    const std::vector<Vector3> blocked = NavGrid(map).PathTo(from, to);
    ASSERT_FALSE(blocked.empty());
    // An unreachable goal still gives a path, which ends on the start's side of the wall at
    // negative z instead of being empty.
    EXPECT_LT(blocked.back().z, 0.0f) << "as near as it gets, on its own side";

    // Lies on the start's side, its far edge at z = -0.2 and the wall's near face at z = -0.05.
    // The wall itself is unchanged, so the vault alone makes the goal reachable.
    map.vaults.push_back(Box(-2, -0.35f, 2, -0.2f, 0.25f));
    const std::vector<Vector3> vaulted = NavGrid(map).PathTo(from, to);
    EXPECT_LT(Vector3::Distance(vaulted.back(), to), 0.1f);
}

TEST(NavGrid, ReachesWhatAPathGetsAllTheWayTo) {
    NavMap map = OpenField();
    // A pen of low walls with no vault: nothing gets in.
    map.walls.push_back(Box(0.5f, 0.5f, 1.5f, 0.6f, 0.15f));
    map.walls.push_back(Box(0.5f, 1.4f, 1.5f, 1.5f, 0.15f));
    map.walls.push_back(Box(0.5f, 0.5f, 0.6f, 1.5f, 0.15f));
    map.walls.push_back(Box(1.4f, 0.5f, 1.5f, 1.5f, 0.15f));
    const NavGrid grid(map);
    const Vector3 from{-1, 0, -1};
    EXPECT_TRUE(grid.Reaches(from, {-0.5f, 0, 0.5f}));
    // On the line between two cells: the goal's own cell is reached, not only the one beside it.
    EXPECT_TRUE(grid.Reaches(from, {0, 0, 0}));
    EXPECT_TRUE(grid.PathTo(from, {0, 0, 0}).back() == (Vector3{0, 0, 0}));
    EXPECT_FALSE(grid.Reaches(from, {1, 0, 1})) << "inside the pen";
    EXPECT_FALSE(grid.Reaches(from, {1.95f, 0, 0})) << "past the edge margin";
    EXPECT_FALSE(grid.Reaches(from, {3, 0, 0})) << "off the grid";
}

TEST(NavGrid, ABoxSideOnACellLineLeavesTheCellBesideItOpen) {
    // A two-cell gap between blockers whose sides lie on cell lines, off by the rounding a turned
    // map brings: it stays open whichever way the rounding goes.
    for (const float rounding : {-1e-5f, 1e-5f}) {
        SCOPED_TRACE(rounding);
        NavMap map = OpenField();
        map.blockers.push_back(Box(-2, -0.05f, -0.1f - rounding, 0.05f, 1));
        map.blockers.push_back(Box(0.1f + rounding, -0.05f, 2, 0.05f, 1));
        EXPECT_TRUE(NavGrid(map).Reaches({0, 0, -1}, {0, 0, 1}));
    }
}

TEST(NavGrid, NoJumpIsPlannedOrSteeredThatLandsOutsideThePlayArea) {
    // A thin wall 0.5 from the north edge: crossing it northwards jumps off its far side.
    NavMap map = OpenField();
    // The far face is at z = 1.5 and the play area ends at z = 2, which leaves 0.5 of ground
    // behind the wall.
    const Bounds wall = Box(-0.5f, 1.3f, 0.5f, 1.5f, 0.3f);
    map.walls.push_back(wall);
    // Off this one's north edge a jump lands inside, but the longest ones carry past the margin.
    map.walls.push_back(Box(-1.5f, 0.7f, -1.0f, 0.95f, 0.3f));
    const NavGrid grid(map);

    // Start and goal face each other across the wall at x = 0, so the shortest line would go over
    // it. The goal itself is on allowed ground and must still be reached.
    const std::vector<Vector3> path = grid.PathTo({0, 0, 1.0f}, {0, 0, 1.75f});
    EXPECT_LT(Vector3::Distance(path.back(), {0, 0, 1.75f}), 0.1f);
    EXPECT_FALSE(AnyOn(path, wall)) << "round the wall's end, not over it";
    for (const Vector3& p : path) EXPECT_TRUE(grid.IsSafe(p)) << p.x << ", " << p.z;

    struct Case {
        const char* what;
        Vector3 feet;
        Vector3 heading;
        bool safe;
    };
    // The height of the feet matters as much as the position: at (0.53, 1.45), heading north, feet
    // at 0.3 are unsafe and feet at 0 are safe. That x is 0.03 past the wall's end at 0.5, so a
    // runner counts as on top a little beyond the footprint.
    const Case cases[] = {
        {"up the wall towards the edge", {0, 0, 1.1f}, Heading(0, 1), false},
        {"along the wall's foot", {0, 0, 1.1f}, Heading(1, 0), true},
        {"off its top towards the edge", {0, 0.3f, 1.4f}, Heading(0, 1), false},
        {"off its top back into the field", {0, 0.3f, 1.4f}, Heading(0, -1), true},
        {"hanging past its end, still on top", {0.53f, 0.3f, 1.45f}, Heading(0, 1), false},
        {"on the ground beside its end", {0.53f, 0, 1.45f}, Heading(0, 1), true},
        {"off a top where a long jump carries too far", {-1.25f, 0.3f, 0.9f}, Heading(0, 1), false},
        {"straight out of the play area", {0, 0, -1.8f}, Heading(0, -1), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(grid.IsSafeHeading(c.feet, c.heading), c.safe);
    }
}

TEST(NavGrid, AJumpAcrossANotchOfThePlayAreaIsUnsafeThoughItLandsInside) {
    // An L of two volumes: nothing where x > 0 and z > 0.
    NavMap map;
    map.playArea.push_back(Box(-2, -2, 0, 2, 1.6f));
    map.playArea.push_back(Box(0, -2, 2, 0, 1.6f));
    // Stands in the western arm with its east face 0.1 from the notch, so a jump off it to the
    // east leaves the arm almost at once.
    map.walls.push_back(Box(-0.4f, 0.3f, -0.1f, 0.7f, 0.3f));
    const NavGrid grid(map);
    // From (-0.2, 0.5) this diagonal crosses x = 0 at z = 0.3 and comes back into the play area at
    // z = 0, x = 0.3. Landing beyond that is inside, but the stretch between is over nothing.
    EXPECT_FALSE(grid.IsSafeHeading({-0.2f, 0.3f, 0.5f}, Heading(1, -1)));
    // The mirrored diagonal stays at negative x, inside the first volume.
    EXPECT_TRUE(grid.IsSafeHeading({-0.2f, 0.3f, 0.5f}, Heading(-1, -1)));
}

TEST(NavGrid, SafeHeadingNearTurnsOnlyWhatIsUnsafe) {
    NavMap map = OpenField();
    map.walls.push_back(Box(-0.5f, 1.3f, 0.5f, 1.5f, 0.3f));
    const NavGrid grid(map);
    const Vector3 onTop{0, 0.3f, 1.4f};

    // This heading is already safe, so it must come back as it was given.
    const Vector3 back = SafeHeadingNear(grid, onTop, Heading(0, -1));
    EXPECT_NEAR(back.z, -1.0f, 1e-4f);
    const Vector3 turned = SafeHeadingNear(grid, onTop, Heading(0, 1));
    EXPECT_TRUE(grid.IsSafeHeading(onTop, turned));
    // For a unit heading, z below 0.9 is a turn of more than about 25 degrees from north, so a
    // token nudge does not pass.
    EXPECT_LT(turned.z, 0.9f);
}
