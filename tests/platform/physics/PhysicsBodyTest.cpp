/*
 * Drives rigid bodies through fixed steps of kStep and compares where they end up, and how fast,
 * with numbers worked out by hand. Each test builds its objects in the world of the PhysicsScene
 * fixture, sets velocities, forces or constraints, lets Steps advance the simulation and then
 * reads the body and its transform. The transform is an output for dynamic bodies but an input for
 * kinematic or teleported ones, so several tests write it between steps.
 */
#include "PhysicsScene.h"

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cmath>

using namespace engine;
using namespace physics_test;

namespace {

class PhysicsBody : public PhysicsScene {};

// Gravity is off so that only what a test applies changes the velocity, and the 0.05 radius keeps
// bodies one unit apart in x from touching.
Rigidbody* FloatingBody(float mass, float x = 0) {
    Rigidbody* body = MakeObject("body", {x, 1, 0}, 0)->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetMass(mass);
    body->gameObject()->AddComponent<SphereCollider>()->SetRadius(0.05f);
    return body;
}

}  // namespace

TEST_F(PhysicsBody, ForceModesChangeVelocityByTheirRule) {
    struct Case {
        ForceMode mode;
        float mass;
        float beforeStep;  // Δv right after AddForce(10 along z)
        float afterStep;   // Δv after one 0.02 s step
    };
    // Mass 2 keeps the modes apart: with a push of 10 the changes are 0.1, 0.2, 5 and 10, and the
    // first two show only once a step has run.
    const Case cases[] = {
        {ForceMode::Force, 2, 0, 10.0f / 2 * kStep},
        {ForceMode::Acceleration, 2, 0, 10.0f * kStep},
        {ForceMode::Impulse, 2, 10.0f / 2, 10.0f / 2},
        {ForceMode::VelocityChange, 2, 10, 10},
    };
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Rigidbody* body = FloatingBody(c.mass, x += 1);
        body->AddForce({0, 0, 10}, c.mode);
        EXPECT_NEAR(body->velocity().z, c.beforeStep, 1e-5f);
        Steps(1);
        EXPECT_NEAR(body->velocity().z, c.afterStep, 1e-5f);
        Steps(1);  // a force lasts one step only
        EXPECT_NEAR(body->velocity().z, c.afterStep, 1e-5f);
    }
}

TEST_F(PhysicsBody, GravityDragAndFrozenAxesShapeTheMotion) {
    Rigidbody* falling = MakeObject("falling", {0, 1, 0}, 0)->AddComponent<Rigidbody>();
    Rigidbody* dragged = FloatingBody(1, 1);
    dragged->SetDrag(1);
    dragged->SetVelocity({1, 0, 0});
    Rigidbody* frozen = MakeObject("frozen", {-1, 1, 0}, 0)->AddComponent<Rigidbody>();
    frozen->SetConstraints(RigidbodyConstraints::FreezePositionY);
    frozen->SetVelocity({0, 3, 1});
    Steps(1);
    EXPECT_NEAR(falling->velocity().y, -9.81f * kStep, 1e-5f);
    // The step updates velocity before position, so the first step drops the body by 9.81 * 0.02 *
    // 0.02, about 0.0039, and not by half of that.
    EXPECT_NEAR(falling->transform()->position().y, 1 - 9.81f * kStep * kStep, 1e-5f);
    Steps(49);  // one second in all
    // Drag 1 must decay as exp(-t): a plain factor of 1 - 0.02 per step would leave 0.364 after 50
    // steps, outside the tolerance around 0.368.
    EXPECT_NEAR(dragged->velocity().x, std::exp(-1.0f), 1e-3f);
    EXPECT_EQ(frozen->velocity().y, 0);
    EXPECT_NEAR(frozen->velocity().z, 1, 1e-6f);
    EXPECT_NEAR(frozen->transform()->position().y, 1, 1e-6f);
    EXPECT_NEAR(frozen->transform()->position().z, 1, 1e-4f);
    EXPECT_NEAR(Physics::gravity().y, -9.81f, 1e-6f);
}

TEST_F(PhysicsBody, RunnerCapsuleRestsOnTheGroundAtItsHeight) {
    Ground();
    Rigidbody* runner = Runner("runner", {0, 0.1f, 0});
    Steps(100);
    EXPECT_NEAR(runner->transform()->position().y, 0, 5e-4f);
    EXPECT_NEAR(runner->velocity().y, 0, 1e-2f);
    const Bounds b = runner->GetComponent<CapsuleCollider>()->bounds();
    EXPECT_NEAR(b.min().y, 0, 5e-4f);
    EXPECT_NEAR(b.max().y, 0.25f, 5e-4f);
    EXPECT_NEAR(b.extents.x, 0.05f, 1e-6f);
}

TEST_F(PhysicsBody, RunnerIsStoppedByAWall) {
    Ground();
    Box("wall", {0.55f, 0.25f, 0}, {0.1f, 0.5f, 1}, kWall);  // face at x = 0.5
    Rigidbody* runner = Runner("runner", {0, 0, 0});
    for (int i = 0; i < 100; ++i) {
        // Contact with the wall takes the forward speed away, so it is set anew before each step;
        // y is passed through so that gravity and ground contact still act. Unhindered, the runner
        // would cover 2 units.
        runner->SetVelocity({1, runner->velocity().y, 0});
        Steps(1);
    }
    const float front = runner->GetComponent<CapsuleCollider>()->bounds().max().x;
    EXPECT_NEAR(front, 0.5f, 1e-3f);
    EXPECT_NEAR(runner->transform()->position().y, 0, 1e-3f);
}

TEST_F(PhysicsBody, IgnoredLayersPassThroughEachOther) {
    Ground();
    for (bool ignore : {false, true}) {
        SCOPED_TRACE(ignore);
        Physics::IgnoreLayerCollision(kPlayer, kPlayer, ignore);
        Rigidbody* standing = Runner("standing", {0.3f, 0, 0});
        Rigidbody* running = Runner("running", {0, 0, 0});
        // 40 steps at speed 1 cover 0.8, well past the other runner at 0.3. When they collide, the
        // standing one is pushed ahead and the gap stays near 0.1.
        for (int i = 0; i < 40; ++i) {
            running->SetVelocity({1, running->velocity().y, 0});
            Steps(1);
        }
        const float gap = standing->transform()->position().x - running->transform()->position().x;
        if (ignore) {
            EXPECT_LT(gap, 0.0f);  // ran through and beyond
        } else {
            EXPECT_GT(gap, 0.099f);  // two radii apart or more
        }
        Destroy(standing->gameObject());
        Destroy(running->gameObject());
        Steps(1);
    }
}

TEST_F(PhysicsBody, FrozenRotationKeepsATiltedBoxTilted) {
    Ground();
    for (bool freeze : {false, true}) {
        SCOPED_TRACE(freeze);
        GameObject* crate = MakeObject("crate", {3, 0.2f, 0}, 0);
        crate->transform()->SetEulerAngles({0, 0, 30});
        crate->AddComponent<BoxCollider>()->SetSize({0.2f, 0.2f, 0.2f});
        auto* body = crate->AddComponent<Rigidbody>();
        if (freeze) body->SetConstraints(RigidbodyConstraints::FreezeRotation);
        Steps(100);
        const float tilt = crate->transform()->eulerAngles().z;
        if (freeze) {
            // Compared with the same angle sent through a quaternion, since 30 itself may not
            // survive that conversion exactly.
            EXPECT_EQ(tilt, Quaternion::Euler(0, 0, 30).eulerAngles().z);
        } else {
            // A box flat on a face has a tilt near a multiple of 90, from either side: 89.6 is 0.4
            // short of the next multiple, so the smaller of the two distances counts.
            const float offFace = std::fmod(tilt, 90.0f);
            EXPECT_LT(std::min(offFace, 90 - offFace), 1.0f);  // fell flat on a face
        }
        Destroy(crate);
        Steps(1);
    }
}

TEST_F(PhysicsBody, KinematicSwitchStopsTheBodyAndRestartsItFromRest) {
    Rigidbody* body = MakeObject("body", {0, 1, 0}, 0)->AddComponent<Rigidbody>();
    body->gameObject()->AddComponent<SphereCollider>();
    Steps(10);
    ASSERT_LT(body->velocity().y, -1.0f);

    body->SetKinematic(true);
    EXPECT_EQ(body->velocity(), Vector3::zero());
    const float heldAt = body->transform()->position().y;
    body->SetVelocity({0, 5, 0});
    body->AddForce({0, 100, 0}, ForceMode::Impulse);
    Steps(10);
    EXPECT_EQ(body->transform()->position().y, heldAt);
    body->transform()->SetPosition({0, 2, 0});  // follows its transform
    Steps(1);
    EXPECT_EQ(body->transform()->position().y, 2);

    body->SetKinematic(false);
    Steps(1);
    // One step of gravity, about -0.196, and nothing else: the fall before the switch, the
    // velocity set while kinematic and the impulse are all gone.
    EXPECT_NEAR(body->velocity().y, -9.81f * kStep, 1e-5f);
}

TEST_F(PhysicsBody, KinematicBodyPushesADynamicOne) {
    Ground();
    Rigidbody* pusher = Runner("pusher", {0, 0, 0});
    pusher->SetKinematic(true);
    Rigidbody* pushed = Runner("pushed", {0.12f, 0, 0});
    Steps(5);
    for (int i = 1; i <= 20; ++i) {
        pusher->transform()->SetPosition({0.01f * i, 0, 0});
        Steps(1);
    }
    // The pusher ends at 0.2, past the other's start at 0.12, so it must have pushed it along; the
    // radii add up to 0.1, and 0.005 of overlap is allowed.
    EXPECT_GT(pushed->transform()->position().x - pusher->transform()->position().x, 0.095f);
}

TEST_F(PhysicsBody, GameCodeMovingADynamicBodyTeleportsItAndKeepsItsVelocity) {
    Rigidbody* body = MakeObject("body", {0, 1, 0}, 0)->AddComponent<Rigidbody>();
    body->gameObject()->AddComponent<SphereCollider>()->SetRadius(0.05f);
    Steps(5);
    const float speed = body->velocity().y;
    body->transform()->SetPosition({0.5f, 3, 0});
    Steps(1);
    EXPECT_NEAR(body->transform()->position().x, 0.5f, 1e-6f);
    EXPECT_NEAR(body->velocity().y, speed - 9.81f * kStep, 1e-4f);
    EXPECT_NEAR(body->transform()->position().y, 3 + body->velocity().y * kStep, 1e-4f);
}

TEST_F(PhysicsBody, ChildCollidersMoveWithTheirBody) {
    Ground();
    Rigidbody* body = MakeObject("body", {0, 0.5f, 0}, 0)->AddComponent<Rigidbody>();
    // The only collider is a small ball under the body, which could topple over it if it were free
    // to turn. At rest the body is 0.1 + 0.02 above the ground.
    body->SetConstraints(RigidbodyConstraints::FreezeRotation);
    GameObject* foot = GameObject::Create("foot", body->transform());
    foot->transform()->SetLocalPosition({0, -0.1f, 0});
    foot->AddComponent<SphereCollider>()->SetRadius(0.02f);
    Steps(60);
    EXPECT_NEAR(foot->transform()->position().y, 0.02f, 5e-4f);  // the child rests on the ground
    EXPECT_NEAR(body->transform()->position().y, 0.12f, 5e-4f);
}

TEST_F(PhysicsBody, BadValuesAreLoggedAndIgnored) {
    Ground();
    Rigidbody* runner = Runner("runner", {0, 0.1f, 0});
    Log::Capture log;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    runner->SetVelocity({nan, 0, 0});
    runner->AddForce({0, std::numeric_limits<float>::infinity(), 0});
    runner->SetMass(0);
    runner->SetDrag(-1);
    runner->GetComponent<CapsuleCollider>()->SetRadius(nan);
    runner->transform()->SetPosition({nan, 0, 0});
    Steps(3);
    // One line for each of the six bad calls, counted after three steps so that a complaint
    // repeated in each step would show.
    EXPECT_EQ(log.Lines().size(), 6u);
    EXPECT_EQ(runner->mass(), 1);
    EXPECT_EQ(runner->GetComponent<CapsuleCollider>()->radius(), 0.05f);
    runner->transform()->SetPosition({0, 0.1f, 0});
    Steps(60);
    EXPECT_NEAR(runner->transform()->position().y, 0, 1e-3f);

    // A zero-size collider is grown to a sliver and still works.
    auto* flat = Box("flat", {2, 0.5f, 0}, {0, 0.1f, 0.1f}, kWall);
    EXPECT_TRUE(log.Contains("zero"));
    flat->gameObject()->AddComponent<Rigidbody>();
    Steps(60);
    // Falling freely for 60 steps would take it about 7 units down, so staying above -0.1 means
    // the ground holds it.
    EXPECT_GT(flat->transform()->position().y, -0.1f);
}
