/*
 * Checks when colliders and bodies enter and leave the simulation as their objects are
 * deactivated, disabled, cloned, destroyed or given a body, and that each World keeps its own
 * physics. Several tests probe the same spot before and after a change. The static Physics calls
 * act on the current world, which is why a nested World hides the outer one until it ends; the
 * last test runs with no world at all.
 */
#include "PhysicsScene.h"

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"

using namespace engine;
using namespace physics_test;

namespace {
class PhysicsLifecycle : public PhysicsScene {};

// The probe sees changes of activity at once, without a step in between, so a false result means
// the collider is out of the world or elsewhere.
bool WallAt(const Vector3& p) { return Physics::CheckSphere(p, 0.01f, LayerMask::Layer(kWall)); }
}  // namespace

TEST_F(PhysicsLifecycle, DeactivationTakesCollidersOutAndReactivationBringsThemBack) {
    BoxCollider* wall = Box("wall", {0, 0, 0}, {0.1f, 0.1f, 0.1f}, kWall);
    ASSERT_TRUE(WallAt({0, 0, 0}));
    wall->gameObject()->SetActive(false);
    EXPECT_FALSE(WallAt({0, 0, 0}));
    wall->transform()->SetPosition({1, 0, 0});  // moved while out
    wall->gameObject()->SetActive(true);
    EXPECT_FALSE(WallAt({0, 0, 0}));
    EXPECT_TRUE(WallAt({1, 0, 0}));
    wall->SetEnabled(false);
    EXPECT_FALSE(WallAt({1, 0, 0}));
    wall->SetEnabled(true);
    Destroy(wall->gameObject());
    Steps(1);
    EXPECT_FALSE(WallAt({1, 0, 0}));
}

TEST_F(PhysicsLifecycle, DeactivatedBodyKeepsItsVelocityForWhenItReturns) {
    Rigidbody* body = MakeObject("body", {0, 1, 0}, 0)->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetVelocity({1, 0, 0});
    Steps(5);
    body->gameObject()->SetActive(false);
    Steps(5);
    // Speed 1 for 5 steps of 0.02 gives 0.1; the 5 steps spent inactive add nothing, and 5 more
    // after the return bring it to 0.2.
    EXPECT_NEAR(body->transform()->position().x, 0.1f, 1e-5f);
    EXPECT_EQ(body->velocity().x, 1);
    body->gameObject()->SetActive(true);
    Steps(5);
    EXPECT_NEAR(body->transform()->position().x, 0.2f, 1e-5f);
}

TEST_F(PhysicsLifecycle, ColliderJoinsABodyAddedLaterAndGoesStaticWhenItLeaves) {
    Ground();
    SphereCollider* ball = Sphere("ball", {0, 0.5f, 0}, 0.05f, 0);
    Steps(10);
    EXPECT_EQ(ball->attachedRigidbody(), nullptr);
    EXPECT_EQ(ball->transform()->position().y, 0.5f);

    auto* body = ball->gameObject()->AddComponent<Rigidbody>();
    EXPECT_EQ(ball->attachedRigidbody(), body);
    Steps(60);
    EXPECT_NEAR(ball->transform()->position().y, 0.05f, 5e-4f);

    // Only the component is destroyed; the ball and its collider stay, and a step passes before
    // the link is checked.
    Destroy(body);
    Steps(1);
    EXPECT_EQ(ball->attachedRigidbody(), nullptr);
    ball->transform()->SetPosition({0, 0.3f, 0});
    Steps(10);
    EXPECT_EQ(ball->transform()->position().y, 0.3f);  // static again: it stays where it is put
    EXPECT_TRUE(Physics::CheckSphere({0, 0.3f, 0}, 0.01f, LayerMask::Layer(0)));
}

TEST_F(PhysicsLifecycle, ClonesOfATemplateAreInPhysicsButTheTemplateIsNot) {
    GameObject* pickup = GameObject::CreateTemplate("pickup");
    pickup->SetLayer(kItem);
    auto* box = pickup->AddComponent<BoxCollider>();
    box->SetSize({0.1f, 0.1f, 0.1f});
    box->SetTrigger(true);
    const LayerMask items = LayerMask::Layer(kItem);
    EXPECT_FALSE(Physics::CheckSphere({0, 0, 0}, 0.01f, items));
    // The template's layer and trigger flag must come along with the clone; the mask and the
    // isTrigger check below depend on them.
    GameObject* clone = Instantiate(pickup, Vector3{2, 0, 0}, Quaternion::identity());
    EXPECT_TRUE(Physics::CheckSphere({2, 0, 0}, 0.01f, items));
    EXPECT_FALSE(Physics::CheckSphere({0, 0, 0}, 0.01f, items));
    EXPECT_TRUE(clone->GetComponent<BoxCollider>()->isTrigger());
}

TEST_F(PhysicsLifecycle, WorldsHaveTheirOwnPhysicsAndFreeItWithThem) {
    PhysicsWorld& outer = Physics::Of(world);
    Box("outer wall", {0, 0, 0}, {0.1f, 0.1f, 0.1f}, kWall);
    {
        World inner;
        EXPECT_NE(&Physics::Of(inner), &outer);
        EXPECT_FALSE(WallAt({0, 0, 0}));
        Physics::SetGravity({0, -1, 0});
        Box("inner wall", {0, 0, 0}, {0.1f, 0.1f, 0.1f}, kWall);
        Runner("inner runner", {1, 0, 0});
        // A frame runs so that the inner world ends with live bodies and colliders in it.
        inner.Frame(kStep);
    }
    EXPECT_EQ(&Physics::Of(world), &outer);
    EXPECT_TRUE(WallAt({0, 0, 0}));
    EXPECT_NEAR(Physics::gravity().y, -9.81f, 1e-6f);
}

TEST(PhysicsLayers, NamesMasksAndBadInput) {
    LayerMask::SetLayerName(12, "enemy");
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("enemy"), 12);
    EXPECT_EQ(LayerMask::NameToLayer("nobody"), -1);
    EXPECT_EQ(LayerMask::LayerToName(12), "enemy");
    EXPECT_EQ(LayerMask::LayerToName(40), "");

    Log::Capture log;
    // An unknown name adds no bit and logs one line; the lookups above came before the capture and
    // do not count. Layers 0 and 12 give 1 + 4096.
    const LayerMask mask = LayerMask::GetMask({"Default", "enemy", "nobody"});
    EXPECT_EQ(mask.value, 1 | 1 << 12);
    EXPECT_TRUE(mask.Contains(12));
    EXPECT_FALSE(mask.Contains(1));
    EXPECT_FALSE(mask.Contains(-1));
    LayerMask::SetLayerName(32, "too far");
    Physics::IgnoreLayerCollision(3, 4);  // there is no world: logged, nothing breaks
    EXPECT_EQ(log.Lines().size(), 3u);
    EXPECT_TRUE(log.Contains("nobody"));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 1, 0}));
}
