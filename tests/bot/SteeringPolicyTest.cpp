// The bot's heading choices, from positions alone.
#include "bot/SteeringPolicy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using engine::Vector2;
using engine::Vector3;

namespace {

// The height must be exactly zero, while the length gets a tolerance because normalizing rounds.
void ExpectUnitOnGround(const Vector3& v) {
    EXPECT_EQ(v.y, 0.0f);
    EXPECT_NEAR(v.magnitude(), 1.0f, 1e-4f);
}

}  // namespace

TEST(SteeringPolicy, NearestTargetIsMeasuredOnTheGround) {
    const Vector3 player{0, 0, 0};
    // With no targets there is no index to give, so the result is an empty optional.
    EXPECT_FALSE(NearestOnGround(player, {}).has_value());
    // A gem on a wall top is high up but the closest to run to.
    const std::vector<Vector3> gems{{0, 0, 1.0f}, {0.4f, 0.9f, 0}, {-0.6f, 0, 0}};
    // The result is an index into the list. Ground distances are 1.0, 0.4 and 0.6, so gem 1 wins;
    // with height counted it would be about 0.98 away and gem 2 would win.
    EXPECT_EQ(NearestOnGround(player, gems), 1u);
}

TEST(SteeringPolicy, HeadingRunsStraightUnlessAChaserIsClose) {
    const Vector3 player{0, 0, 0};
    const Vector3 gem{0, 0.3f, 2.0f};
    struct Case {
        const char* what;
        std::vector<Vector3> chasers;
    };
    // In each case the chaser is absent, too far off to matter, or pushing along the line to the
    // gem, so the heading must stay exactly +z.
    const Case straight[] = {
        {"no chaser", {}},
        {"chaser far to the side", {{1.0f, 0, 0}}},
        {"chaser right behind pushes the same way", {{0, 0, -0.2f}}},
    };
    for (const Case& c : straight) {
        SCOPED_TRACE(c.what);
        const Vector3 heading = HeadingTo(player, gem, c.chasers);
        EXPECT_NEAR(heading.x, 0.0f, 1e-4f);
        EXPECT_NEAR(heading.z, 1.0f, 1e-4f);
    }

    // A chaser to the right bends the heading left, and more the closer it is.
    const Vector3 nearTurn = HeadingTo(player, gem, std::vector<Vector3>{{0.2f, 0, 0}});
    const Vector3 farTurn = HeadingTo(player, gem, std::vector<Vector3>{{0.5f, 0, 0}});
    ExpectUnitOnGround(nearTurn);
    // Facing +z, left is negative x, so the sharper turn has the smaller x.
    EXPECT_LT(nearTurn.x, farTurn.x);
    // A chaser 0.5 to the side still bends the heading, while one at 1.0 in the cases above does
    // not.
    EXPECT_LT(farTurn.x, 0.0f);
}

TEST(SteeringPolicy, ChaserDeadAheadIsGoneAroundNotRunInto) {
    const Vector3 player{0, 0, 0};
    const Vector3 gem{0, 0, 2.0f};
    for (const float ahead : {0.05f, 0.225f, 0.4f}) {
        SCOPED_TRACE(ahead);
        // The chaser is exactly on the line to the gem, so a push straight away from it has no
        // sideways part and could not turn the heading by itself.
        const Vector3 heading = HeadingTo(player, gem, std::vector<Vector3>{{0, 0, ahead}});
        ExpectUnitOnGround(heading);
        // Both vectors have unit length, so a dot product under 0.9 means a turn of more than
        // about 25 degrees.
        EXPECT_LT(Vector3::Dot(heading, {0, 0, 1}), 0.9f) << "still heads into the chaser";
    }
}

TEST(SteeringPolicy, HeadingIsOnTheGroundEvenStandingOnTheGoal) {
    const Vector3 heading = HeadingTo({1, 0, 1}, {1, 0.5f, -2}, {});
    ExpectUnitOnGround(heading);
    EXPECT_NEAR(heading.z, -1.0f, 1e-4f);
    // Player and goal share x and z, so the ground offset is zero and has no direction to
    // normalize. A unit heading must come back all the same.
    ExpectUnitOnGround(HeadingTo({1, 0, 1}, {1, 0.3f, 1}, {}));
}

TEST(SteeringPolicy, SidewaysIsAQuarterTurn) {
    const Vector3 left = SidewaysOf({0, 0, 1}, true);
    const Vector3 right = SidewaysOf({0, 0, 1}, false);
    EXPECT_NEAR(left.x, -1.0f, 1e-6f);
    EXPECT_NEAR(right.x, 1.0f, 1e-6f);
    EXPECT_NEAR(left.z, 0.0f, 1e-6f);
    EXPECT_NEAR(right.z, 0.0f, 1e-6f);
}

TEST(SteeringPolicy, JoystickAxesKeepBothAxesOffCentre) {
    struct Case {
        const char* what;
        Vector3 heading;
        Vector2 axes;
    };
    // Each part of a unit diagonal: (-2, 2) has length 2.828, which gives -0.7071 and 0.7071.
    const float d = std::sqrt(0.5f);
    // An axis of zero becomes +kMinimumAxis, and a small one is raised to that size but keeps its
    // sign: a z of -0.01 gives -kMinimumAxis. The other axis is not rescaled afterwards, so x
    // stays at -0.99995.
    const Case cases[] = {
        {"world right", {1, 0, 0}, {1, kMinimumAxis}},
        {"world back", {0, 0, -1}, {kMinimumAxis, -1}},
        {"left and slightly back", {-1, 0, -0.01f}, {-0.99995f, -kMinimumAxis}},
        {"diagonal, not unit", {-2, 0, 2}, {-d, d}},
        {"height is ignored", {0, 5, 3}, {kMinimumAxis, 1}},
        {"no heading gives forward", {0, 0, 0}, {kMinimumAxis, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Vector2 axes = JoystickAxes(c.heading);
        EXPECT_NEAR(axes.x, c.axes.x, 1e-4f);
        EXPECT_NEAR(axes.y, c.axes.y, 1e-4f);
    }
}
