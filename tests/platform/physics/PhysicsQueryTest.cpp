/*
 * Puts a few boxes, capsules and spheres in a world and asks the Physics queries what a ray,
 * sphere or capsule meets, with probes placed a little inside and a little outside the expected
 * surface. Masks, trigger handling and the hit record are checked the same way. Several tests move
 * a transform, a parent or a collider's size and query again without a step, so the queries must
 * see the current transforms by themselves. The last test covers a coarser question, whether
 * something that moves with a body may be in a given box.
 */
#include "PhysicsScene.h"

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <functional>
#include <vector>

using namespace engine;
using namespace physics_test;

namespace {

class PhysicsQuery : public PhysicsScene {};

bool Contains(const std::vector<Collider*>& found, const Collider* c) {
    return std::find(found.begin(), found.end(), c) != found.end();
}

// A wall whose -x face is at x = 1 and whose top edge runs along y = 0.5.
BoxCollider* WallAtXOne() { return Box("wall", {1.05f, 0.25f, 0}, {0.1f, 0.5f, 1}, kWall); }

}  // namespace

// Probes of 0.01 must be exact to well under their size, also at the wall's edges where a
// box's collision margin rounds it.
TEST_F(PhysicsQuery, ProbesAtGameScaleHitOnlyWhatTheyOverlap) {
    BoxCollider* wall = WallAtXOne();
    struct Case {
        Vector3 center;
        bool hits;
    };
    // The face is at x = 1 and the edge at y = 0.5, with a probe radius of 0.01. The sixth centre
    // is off by 0.008 on both axes, within the radius on each but not along the diagonal, so a box
    // merely grown by the radius would wrongly hit.
    const Case cases[] = {
        {{0.995f, 0.25f, 0}, true},     // 0.005 in front of the face: overlaps by 0.005
        {{0.9905f, 0.25f, 0}, true},    // overlaps by 0.0005
        {{0.9895f, 0.25f, 0}, false},   // 0.0005 short
        {{0.985f, 0.25f, 0}, false},    // 0.015 away
        {{0.9935f, 0.5065f, 0}, true},  // off the top edge, 0.0092 from it
        {{0.992f, 0.508f, 0}, false},   // 0.0113 from the edge
        {{1.05f, 0.5095f, 0}, true},    // on top of the wall
        {{1.05f, 0.5105f, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "sphere at " << c.center.x << ", " << c.center.y);
        EXPECT_EQ(Physics::CheckSphere(c.center, 0.01f, LayerMask::Layer(kWall)), c.hits);
        const auto found = Physics::OverlapSphere(c.center, 0.01f, LayerMask::Layer(kWall));
        EXPECT_EQ(Contains(found, wall), c.hits);
        // A capsule with equal end points is the same sphere.
        EXPECT_EQ(Physics::CheckCapsule(c.center, c.center, 0.01f, LayerMask::Layer(kWall)), c.hits);
    }
}

TEST_F(PhysicsQuery, CapsuleProbeLyingOverTheGroundTouchesOnlyWhenLowEnough) {
    Ground();
    const LayerMask ground = LayerMask::Layer(kGround);
    EXPECT_TRUE(Physics::CheckCapsule({-0.05f, 0.0095f, 0}, {0.05f, 0.0095f, 0}, 0.01f, ground));
    EXPECT_FALSE(Physics::CheckCapsule({-0.05f, 0.0105f, 0}, {0.05f, 0.0105f, 0}, 0.01f, ground));
    // Tilted: only its low end reaches down.
    EXPECT_TRUE(Physics::CheckCapsule({0, 0.009f, 0}, {0.1f, 0.2f, 0}, 0.01f, ground));
    // The low end's cap reaches down to 0.011 - 0.01, so it stays 0.001 above the ground.
    EXPECT_FALSE(Physics::CheckCapsule({0, 0.011f, 0}, {0.1f, 0.2f, 0}, 0.01f, ground));
}

TEST_F(PhysicsQuery, MasksAndTriggerFlagChooseWhatIsFound) {
    BoxCollider* ground = Ground();
    BoxCollider* wall = Box("wall", {0, 0.25f, 0}, {0.1f, 0.5f, 0.1f}, kWall);
    BoxCollider* item = Box("item", {0, 0.03f, 0.06f}, {0.05f, 0.05f, 0.05f}, kItem, true);
    // The centre is on the ground's top face and the wall's z face, and 0.005 below the item,
    // whose underside is at 0.03 - 0.025.
    const Vector3 probe{0, 0, 0.05f};  // touches all three
    struct Case {
        LayerMask mask;
        QueryTriggerInteraction triggers;
        std::vector<Collider*> expected;
    };
    const Case cases[] = {
        {LayerMask::Layer(kGround), QueryTriggerInteraction::Collide, {ground}},
        {LayerMask::Layer(kWall), QueryTriggerInteraction::Collide, {wall}},
        {LayerMask::Layer(kGround) | LayerMask::Layer(kWall), QueryTriggerInteraction::Collide, {ground, wall}},
        {LayerMask::GetMask({"item"}), QueryTriggerInteraction::Collide, {item}},
        {LayerMask::GetMask({"item"}), QueryTriggerInteraction::Ignore, {}},
        {Physics::kAllLayers, QueryTriggerInteraction::Ignore, {ground, wall}},
        {0, QueryTriggerInteraction::Collide, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mask " << c.mask.value);
        auto found = Physics::OverlapSphere(probe, 0.02f, c.mask, c.triggers);
        // Sorting both lists by address takes the order out of the comparison, which still catches
        // a collider reported twice.
        std::sort(found.begin(), found.end());
        auto expected = c.expected;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(found, expected);
        EXPECT_EQ(Physics::CheckSphere(probe, 0.02f, c.mask, c.triggers), !expected.empty());
    }
}

TEST_F(PhysicsQuery, RayHitsTheNearestColliderWithinReachAndMask) {
    BoxCollider* wall = WallAtXOne();
    Box("far wall", {1.55f, 0.25f, 0}, {0.1f, 0.5f, 1}, kWall);
    const LayerMask walls = LayerMask::Layer(kWall);

    RaycastHit hit;
    // The face at 1 is 0.19 from the origin, just within the reach of 0.2; from 0.79 below it is
    // 0.21 away and missed.
    ASSERT_TRUE(Physics::Raycast({0.81f, 0.1f, 0}, {1, 0, 0}, 0.2f, walls, &hit));
    EXPECT_EQ(hit.collider, wall);
    EXPECT_NEAR(hit.distance, 0.19f, 1e-4f);
    EXPECT_NEAR(hit.point.x, 1.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
    EXPECT_EQ(hit.transform(), wall->transform());
    EXPECT_EQ(hit.rigidbody(), nullptr);

    EXPECT_FALSE(Physics::Raycast({0.79f, 0.1f, 0}, {1, 0, 0}, 0.2f, walls, &hit));
    // A miss clears the record, so the wall from the earlier hit does not linger.
    EXPECT_EQ(hit.collider, nullptr);
    EXPECT_FALSE(Physics::Raycast({0.81f, 0.1f, 0}, {1, 0, 0}, 0.2f, LayerMask::Layer(kGround)));
    EXPECT_FALSE(Physics::Raycast({0.81f, 0.1f, 0}, {-1, 0, 0}, 0.2f, walls));
    // The direction need not be a unit vector.
    ASSERT_TRUE(Physics::Raycast({0.81f, 0.1f, 0}, {5, 0, 0}, 0.2f, walls, &hit));
    // The reach and the distance are in world units and not in multiples of the direction: 0.19
    // and not 0.038.
    EXPECT_NEAR(hit.distance, 0.19f, 1e-4f);
}

TEST_F(PhysicsQuery, RayFromInsideAColliderPassesOutOfIt) {
    WallAtXOne();
    BoxCollider* far = Box("far wall", {1.55f, 0.25f, 0}, {0.1f, 0.5f, 1}, kWall);
    RaycastHit hit;
    // The ray starts inside the near wall, at x = 1.05, and does not report it; the far wall's
    // face at 1.5 is 0.45 away.
    ASSERT_TRUE(Physics::Raycast({1.05f, 0.1f, 0}, {1, 0, 0}, 100, Physics::kDefaultRaycastLayers, &hit));
    EXPECT_EQ(hit.collider, far);
    EXPECT_NEAR(hit.distance, 0.45f, 1e-4f);
}

TEST_F(PhysicsQuery, RaySkipsMaskedTriggersAndIgnoreRaycastLayer) {
    BoxCollider* wall = WallAtXOne();
    // Along the ray lie the item at 0.875, the glass at 0.945 and the wall at 1. Triggers count by
    // default; with them ignored, reaching the wall shows that the glass was skipped by its layer.
    Box("item", {0.9f, 0.1f, 0}, {0.05f, 0.05f, 0.05f}, kItem, true);
    Box("glass", {0.95f, 0.1f, 0}, {0.01f, 0.5f, 0.5f}, LayerMask::NameToLayer("Ignore Raycast"));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.8f, 0.1f, 0}, {1, 0, 0}, 1, Physics::kDefaultRaycastLayers, &hit));
    EXPECT_EQ(hit.collider->name(), "item");
    ASSERT_TRUE(Physics::Raycast({0.8f, 0.1f, 0}, {1, 0, 0}, 1, Physics::kDefaultRaycastLayers, &hit,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider, wall);
}

TEST_F(PhysicsQuery, QueriesSeeTransformsMovedSinceTheLastStep) {
    BoxCollider* wall = WallAtXOne();
    const Vector3 probe{0.5f, 0.25f, 0};
    EXPECT_FALSE(Physics::CheckSphere(probe, 0.01f, LayerMask::Layer(kWall)));
    wall->transform()->SetPosition({0.55f, 0.25f, 0});  // no step in between
    // The wall now spans 0.5 to 0.6, so the probe's centre is on its face.
    EXPECT_TRUE(Physics::CheckSphere(probe, 0.01f, LayerMask::Layer(kWall)));
    wall->transform()->SetLocalScale({0.5f, 1, 1});  // now 0.05 thick, face at x = 0.525
    EXPECT_FALSE(Physics::CheckSphere(probe, 0.01f, LayerMask::Layer(kWall)));
    EXPECT_TRUE(Physics::CheckSphere({0.52f, 0.25f, 0}, 0.01f, LayerMask::Layer(kWall)));
    // The local size of 1 times the scale of 0.5 makes the wall span 0.3 to 0.8, around the probe.
    wall->SetSize({1, 0.5f, 1});  // 0.5 thick after scale
    EXPECT_TRUE(Physics::CheckSphere(probe, 0.01f, LayerMask::Layer(kWall)));
}

// Only the holder or the new parent moves; the wall's own transform is never touched.
TEST_F(PhysicsQuery, QueriesSeeCollidersMovedThroughTheirHierarchy) {
    struct Case {
        const char* name;
        std::function<void(Transform& holder, Transform& wall, Transform& elsewhere)> move;
        Vector3 centre;  // of the wall afterwards
    };
    using T = Transform;
    // The wall starts at 1.05 along x under a holder at the origin. Moving adds 2, a turn of 90
    // degrees about y sends +x to -z, and scaling doubles 1.05 to 2.1. Reparenting with false
    // keeps the local position, so the new parent's z of 3 is added.
    const std::vector<Case> cases = {
        {"holder moved", [](T& holder, T&, T&) { holder.SetPosition({2, 0, 0}); }, {3.05f, 0.25f, 0}},
        {"holder turned", [](T& holder, T&, T&) { holder.SetEulerAngles({0, 90, 0}); }, {0, 0.25f, -1.05f}},
        {"holder scaled", [](T& holder, T&, T&) { holder.SetLocalScale({2, 1, 1}); }, {2.1f, 0.25f, 0}},
        {"wall reparented", [](T&, T& wall, T& elsewhere) { wall.SetParent(&elsewhere, false); }, {1.05f, 0.25f, 3}},
    };
    const Vector3 before{1.05f, 0.25f, 0};
    const LayerMask walls = LayerMask::Layer(kWall);
    for (const Case& c : cases) {
        Transform* holder = GameObject::Create("holder")->transform();
        Transform* elsewhere = GameObject::Create("elsewhere")->transform();
        elsewhere->SetPosition({0, 0, 3});
        BoxCollider* wall = WallAtXOne();
        wall->transform()->SetParent(holder);
        ASSERT_TRUE(Physics::CheckSphere(before, 0.01f, walls)) << c.name;

        c.move(*holder, *wall->transform(), *elsewhere);  // no step in between
        EXPECT_TRUE(Physics::CheckSphere(c.centre, 0.01f, walls)) << c.name;
        EXPECT_FALSE(Physics::CheckSphere(before, 0.01f, walls)) << c.name;
        Destroy(holder->gameObject());
        Destroy(elsewhere->gameObject());
        Steps(1);
    }
}

TEST_F(PhysicsQuery, HitOnAChildColliderNamesThatColliderAndItsBody) {
    Rigidbody* body = Runner("runner", {0, 0, 0});
    body->SetKinematic(true);
    GameObject* hand = GameObject::Create("hand", body->transform());
    hand->transform()->SetLocalPosition({0.2f, 0.1f, 0});
    auto* handBox = hand->AddComponent<BoxCollider>();
    handBox->SetSize({0.02f, 0.02f, 0.02f});

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.2f, 0.5f, 0}, {0, -1, 0}, 1, Physics::kAllLayers, &hit));
    EXPECT_EQ(hit.collider, handBox);
    EXPECT_EQ(hit.rigidbody(), body);
    // The collider is the hand's but the transform is that of the body it belongs to; a collider
    // without a body gives its own, as in the ray test above.
    EXPECT_EQ(hit.transform(), body->transform());
    EXPECT_NEAR(hit.point.y, 0.11f, 1e-4f);
    // The sphere spans 0 to 0.2 in x and so reaches both the capsule, which ends at 0.05, and the
    // hand, which begins at 0.19.
    const auto found = Physics::OverlapSphere({0.1f, 0.1f, 0}, 0.1f);
    EXPECT_TRUE(Contains(found, handBox));
    EXPECT_TRUE(Contains(found, body->GetComponent<CapsuleCollider>()));

    hand->transform()->SetLocalPosition({-0.2f, 0.1f, 0});  // the part moves within its body
    // Without a step the old place must already be empty and the new one filled.
    EXPECT_FALSE(Physics::Raycast({0.2f, 0.5f, 0}, {0, -1, 0}, 1, Physics::kAllLayers, &hit));
    ASSERT_TRUE(Physics::Raycast({-0.2f, 0.5f, 0}, {0, -1, 0}, 1, Physics::kAllLayers, &hit));
    EXPECT_EQ(hit.collider, handBox);
}

TEST_F(PhysicsQuery, BadArgumentsAreLoggedAndFindNothing) {
    Ground();
    Log::Capture log;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    RaycastHit hit;
    hit.distance = 5;
    EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {0, 0, 0}, 2, Physics::kAllLayers, &hit));
    EXPECT_EQ(hit.distance, 0);
    EXPECT_FALSE(Physics::Raycast({nan, 1, 0}, {0, -1, 0}));
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, -1).empty());
    EXPECT_FALSE(Physics::CheckCapsule({0, 0, 0}, {0, nan, 0}, 0.1f));
    // One line for each of the four: zero direction, NaN origin, negative radius, NaN end point.
    EXPECT_EQ(log.Lines().size(), 4u);
    EXPECT_TRUE(log.Contains("Raycast"));
    EXPECT_TRUE(log.Contains("OverlapSphere"));
    // A zero radius is a point test, and an infinite ray is fine.
    EXPECT_TRUE(Physics::CheckSphere({0, -0.1f, 0}, 0));
    EXPECT_TRUE(Physics::Raycast({0, 1, 0}, {0, -1, 0}));
}

// Bounds and the simulated shape agree for every axis, scale and rotation.
TEST_F(PhysicsQuery, ShapesFollowDirectionScaleAndRotation) {
    GameObject* go = MakeObject("log", {0, 1, 0}, kWall);
    go->transform()->SetLocalScale({2, 1, 1});
    go->transform()->SetEulerAngles({0, 90, 0});  // local x now points along world -z
    auto* capsule = go->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.05f);
    capsule->SetHeight(0.25f);
    capsule->SetDirection(Axis::X);    // 0.5 long after scale
    capsule->SetCenter({0.1f, 0, 0});  // 0.2 along -z after scale and rotation

    // Length 0.25 and centre offset 0.1 are both doubled by the x scale, while the radius follows
    // the other axes and stays 0.05. The capsule is centred at z = -0.2 and reaches from -0.45 to
    // 0.05, which the first ray below confirms on the simulated shape.
    const Bounds b = capsule->bounds();
    EXPECT_NEAR(b.center.z, -0.2f, 1e-6f);
    EXPECT_NEAR(b.extents.x, 0.05f, 1e-6f);
    EXPECT_NEAR(b.extents.y, 0.05f, 1e-6f);
    EXPECT_NEAR(b.extents.z, 0.25f, 1e-6f);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 1, -1}, {0, 0, 1}, 2, Physics::kAllLayers, &hit));
    EXPECT_NEAR(hit.point.z, -0.45f, 1e-4f);
    ASSERT_TRUE(Physics::Raycast({0, 2, -0.2f}, {0, -1, 0}, 2, Physics::kAllLayers, &hit));
    EXPECT_NEAR(hit.point.y, 1.05f, 1e-4f);

    auto* ball = MakeObject("ball", {3, 0, 0}, kWall)->AddComponent<SphereCollider>();
    ball->transform()->SetLocalScale({1, 3, 1});  // the largest scale wins
    ball->SetRadius(0.1f);
    EXPECT_NEAR(ball->bounds().extents.x, 0.3f, 1e-6f);
    // A radius of 0 tests single points on either side of the surface at 3 + 0.1 * 3 = 3.3.
    EXPECT_TRUE(Physics::CheckSphere({3.29f, 0, 0}, 0, LayerMask::Layer(kWall)));
    EXPECT_FALSE(Physics::CheckSphere({3.31f, 0, 0}, 0, LayerMask::Layer(kWall)));
}

// Statics, and triggers standing alone, never count; a body and a trigger riding on one do, as
// soon as they are moved there, and only while their bounds meet the box.
TEST_F(PhysicsQuery, BodyRegionQueryFindsOnlyWhatMovesWithABody) {
    Ground();
    WallAtXOne();
    Box("gem", {0, 0.1f, 2}, {0.1f, 0.1f, 0.1f}, kItem, true);
    Rigidbody* runner = Runner("runner", {-3, 0, 0});
    // Parented to the runner, the sensor belongs to its body and counts, unlike the gem, which is
    // the same kind of trigger standing alone.
    Box("sensor", {-3, 0.1f, -2}, {0.1f, 0.1f, 0.1f}, kItem, true)->transform()->SetParent(runner->transform());
    PhysicsWorld& physics = PhysicsWorld::Of(world);
    // The two corners may come in either order, as the swapped case checks.
    const struct {
        const char* what;
        Vector3 a, b;
        bool found;
    } kBoxes[] = {
        {"the wall and the ground", {0.9f, 0, -1}, {1.2f, 0.5f, 1}, false},
        {"the gem trigger", {-0.1f, 0, 1.9f}, {0.1f, 0.2f, 2.1f}, false},
        {"the runner", {-3.1f, 0, -0.1f}, {-2.9f, 0.3f, 0.1f}, true},
        {"the runner, corners swapped", {-2.9f, 0.3f, 0.1f}, {-3.1f, 0, -0.1f}, true},
        {"the trigger on the runner", {-3.05f, 0.05f, -2.05f}, {-2.95f, 0.15f, -1.95f}, true},
        {"beside the runner", {-2, 0, -1}, {-1, 0.5f, 1}, false},
    };
    for (const auto& box : kBoxes) EXPECT_EQ(physics.AnyBodyMayMeet(box.a, box.b), box.found) << box.what;
    runner->transform()->SetPosition({-1.5f, 0, 0});  // no step in between
    // The moved runner spans x from -1.55 to -1.45 and so lies in the box that was empty before,
    // while its old place no longer counts.
    EXPECT_TRUE(physics.AnyBodyMayMeet({-2, 0, -1}, {-1, 0.5f, 1}));
    EXPECT_FALSE(physics.AnyBodyMayMeet({-3.1f, 0, -0.1f}, {-2.9f, 0.3f, 0.1f}));
}
