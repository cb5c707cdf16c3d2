/*
 * Checks the closed-form ray entry functions for box, sphere and capsule in two ways. Tables of
 * hand-computed cases pin distances and normals to 1e-9 and settle which rays count as misses. A
 * sweep of 200 rays per shape then compares the same functions with Bullet's own ray test under a
 * turned and shifted pose, with wider tolerances. Lambdas bind each shape's dimensions, so both
 * ways work with one common signature.
 */
#include "platform/physics/bullet/RayEntry.h"

#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

using namespace engine;

namespace {
using Entry = std::function<std::optional<RayEntry>(const Point3& origin, const Point3& direction, double length)>;

// A zero vector would divide by zero and give NaN, so callers must pass a vector with some length.
Point3 Unit(Point3 v) {
    const double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    return {v[0] / length, v[1] / length, v[2] / length};
}

struct Case {
    const char* what;
    // The direction may have any length but zero. It is normalised before the call, so distances
    // are true lengths along the ray.
    Point3 origin, direction;
    double length;
    std::optional<double> distance;  // none for a miss
    // Also normalised before comparing, so a row can give the unscaled offset from the centre.
    // Misses leave it zero, which is fine because it is not read for them.
    Point3 normal;
};

void ExpectCases(const Entry& entry, std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<RayEntry> found = entry(c.origin, Unit(c.direction), c.length);
        // A mismatch returns from this function and skips the remaining rows. The code below
        // relies on both optionals being filled or both empty.
        ASSERT_EQ(found.has_value(), c.distance.has_value());
        if (!found) continue;
        EXPECT_NEAR(found->distance, *c.distance, 1e-9);
        const Point3 normal = Unit(c.normal);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(found->normal[i], normal[i], 1e-9);
    }
}
}  // namespace

TEST(RayEntry, BoxFacesEdgesAndMisses) {
    const Point3 half{1, 2, 3};
    // The oblique ray drops from y = 3 to the top at y = 2 while x goes from -0.5 to 0.5, so it
    // travels sqrt(2). The edge ray reaches x = 1 and y = 2 at the same distance, sqrt(8), and the
    // tie must go to the x face. A start on the surface is a hit at distance 0 only when heading
    // inwards; a start inside is a miss.
    ExpectCases([&](auto& o, auto& d, double l) { return RayBoxEntry(o, d, l, half); },
                {
                    {"onto a face", {-5, 0, 0}, {1, 0, 0}, 10, 4, {-1, 0, 0}},
                    {"onto the far face from the other side", {0, 0, 9}, {0, 0, -1}, 10, 6, {0, 0, 1}},
                    {"obliquely onto the top", {-0.5, 3, 0}, {1, -1, 0}, 10, std::sqrt(2.0), {0, 1, 0}},
                    {"onto an edge, the first face crossed", {3, 4, 0}, {-1, -1, 0}, 10, std::sqrt(8.0), {1, 0, 0}},
                    {"beside the box, parallel to a face", {-5, 2.5, 0}, {1, 0, 0}, 10, std::nullopt, {}},
                    {"passing a corner", {-5, 0, 0}, {1, 1, 0}, 10, std::nullopt, {}},
                    {"too short", {-5, 0, 0}, {1, 0, 0}, 3.9, std::nullopt, {}},
                    {"heading away", {-5, 0, 0}, {-1, 0, 0}, 10, std::nullopt, {}},
                    {"from inside", {0.5, 0, 0}, {1, 0, 0}, 10, std::nullopt, {}},
                    {"from the surface, inwards", {1, 0, 0}, {-1, 0, 0}, 10, 0, {1, 0, 0}},
                    {"from the surface, outwards", {1, 0, 0}, {1, 0, 0}, 10, std::nullopt, {}},
                });
}

TEST(RayEntry, SphereAndCapsuleSurfaces) {
    // Off centre by 1 on a radius of 2, the half chord is sqrt(4 - 1) = sqrt(3), so a start 5
    // before the centre plane enters at 5 - sqrt(3).
    ExpectCases([](auto& o, auto& d, double l) { return RaySphereEntry(o, d, l, 2); },
                {
                    {"through the centre", {0, 0, -5}, {0, 0, 1}, 10, 3, {0, 0, -1}},
                    {"off centre", {0, 1, -5}, {0, 0, 1}, 10, 5 - std::sqrt(3.0), {0, 1, -std::sqrt(3.0)}},
                    {"a miss", {0, 2.1, -5}, {0, 0, 1}, 10, std::nullopt, {}},
                    {"heading away", {0, 0, -5}, {0, 0, -1}, 10, std::nullopt, {}},
                    {"from inside", {0, 0, 1}, {0, 0, 1}, 10, std::nullopt, {}},
                });
    // Radius 1, end caps centred 2 away from the middle along z.
    ExpectCases([](auto& o, auto& d, double l) { return RayCapsuleEntry(o, d, l, 1, 2, 2); },
                {
                    {"onto the side", {-5, 0, 1}, {1, 0, 0}, 10, 4, {-1, 0, 0}},
                    {"onto a cap along the axis", {0, 0, 8}, {0, 0, -1}, 10, 5, {0, 0, 1}},
                    {"onto a cap's shoulder", {0, 0.6, 8}, {0, 0, -1}, 10, 8 - 2 - 0.8, {0, 0.6, 0.8}},
                    {"down the side into the cap beyond it", {-5, 0, 2.5}, {1, 0, 0}, 10,
                     5 - std::sqrt(0.75), {-std::sqrt(0.75), 0, 0.5}},
                    {"past the end", {-5, 0, 3.1}, {1, 0, 0}, 10, std::nullopt, {}},
                    {"along the axis from beyond the cap, short", {0, 0, 8}, {0, 0, -1}, 4.9, std::nullopt, {}},
                    {"from inside a cap", {0, 0, 2.5}, {0, 0, 1}, 10, std::nullopt, {}},
                    {"from inside the cylinder part", {0.5, 0, 0}, {1, 0, 0}, 10, std::nullopt, {}},
                });
}

// The closed forms stand in for Bullet's own ray test against the world's shapes: rays from all
// round a turned shape, each aimed at a point inside it, must find the same surface.
TEST(RayEntry, AgreesWithBulletsRayTest) {
    struct Shape {
        const char* what;
        // Owned here; the collision object below gets only a raw pointer and is destroyed first.
        std::unique_ptr<btConvexShape> bullet;
        Entry entry;
    };
    Shape shapes[3];
    // btBoxShape takes half extents, the same convention as RayBoxEntry.
    shapes[0] = {"box", std::make_unique<btBoxShape>(btVector3(10, 20, 30)),
                 [](auto& o, auto& d, double l) { return RayBoxEntry(o, d, l, {10, 20, 30}); }};
    shapes[1] = {"sphere", std::make_unique<btSphereShape>(15),
                 [](auto& o, auto& d, double l) { return RaySphereEntry(o, d, l, 15); }};
    // Bullet's 40 is the distance between the cap centres, whereas RayCapsuleEntry takes half of
    // it, 20, and axis 0 for x.
    shapes[2] = {"capsule along x", std::make_unique<btCapsuleShapeX>(8, 40),
                 [](auto& o, auto& d, double l) { return RayCapsuleEntry(o, d, l, 8, 20, 0); }};
    const btTransform pose(btQuaternion(btVector3(1, 2, 3).normalized(), 0.7f), btVector3(5, -7, 11));

    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.what);
        btCollisionObject object;
        object.setCollisionShape(shape.bullet.get());
        object.setWorldTransform(pose);
        constexpr int kRays = 200;
        for (int i = 0; i < kRays; ++i) {
            // Directions spread over the sphere; targets spread through the shape's inner part.
            const double z = 1 - 2 * (i + 0.5) / kRays, around = i * 2.399963;
            // z runs from 0.995 down to -0.995, and this radius completes it to a unit vector, so
            // distances along the direction need no scaling.
            const double across = std::sqrt(1 - z * z);
            const btVector3 direction(across * std::cos(around), across * std::sin(around), z);
            // Each coordinate stays within 4, so the point is at most sqrt(48), about 6.9, from
            // the centre. That is inside even the capsule's radius of 8, so every ray has to hit.
            const btVector3 inside(4 * std::sin(i * 1.3), 4 * std::cos(i * 0.7), 4 * std::sin(i * 2.1));
            const btVector3 target = pose * inside;
            // Starting 100 before the target puts the origin outside all three shapes; the
            // farthest point of any of them, a box corner, is about 37.4 from the centre.
            const btVector3 from = target - direction * 100, to = target + direction * 100;

            btCollisionWorld::ClosestRayResultCallback bulletHit(from, to);
            // Tests this one object directly, so no collision world is needed.
            btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                            btTransform(btQuaternion::getIdentity(), to), &object, shape.bullet.get(),
                                            pose, bulletHit);
            ASSERT_TRUE(bulletHit.hasHit());

            const btVector3 localFrom = pose.invXform(from);
            // A direction is only rotated, never shifted. For a rotation matrix the transpose is
            // the inverse, so the length stays 1 and local distances equal world ones.
            const btVector3 localDirection = pose.getBasis().transpose() * direction;
            const std::optional<RayEntry> entry =
                shape.entry({localFrom.x(), localFrom.y(), localFrom.z()},
                            {localDirection.x(), localDirection.y(), localDirection.z()}, 200);
            ASSERT_TRUE(entry);
            // Bullet's cast stops once within its tolerance of the surface (a few hundredths here),
            // short of it, the more so the more the ray grazes the surface.
            const btVector3 normal = pose.getBasis() * btVector3(entry->normal[0], entry->normal[1], entry->normal[2]);
            // Scales the tolerance by the angle: 0.05 head on, 0.1 when the cosine is 0.5, and at
            // most 0.5 because the cosine is floored at 0.1.
            const double grazing = 1 / std::max(0.1, std::fabs(double(normal.dot(direction))));
            // The fraction covers the whole segment from start to end, which is 200 long.
            EXPECT_NEAR(entry->distance, bulletHit.m_closestHitFraction * 200, 0.05 * grazing) << "ray " << i;
            // A cosine of 0.995 allows about 5.7 degrees between the two normals.
            EXPECT_GT(normal.dot(bulletHit.m_hitNormalWorld.normalized()), 0.995) << "ray " << i;
        }
    }
}
