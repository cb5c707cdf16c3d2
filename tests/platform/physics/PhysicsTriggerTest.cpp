#include "PhysicsScene.h"

#include "platform/scene/GameObject.h"

using namespace engine;
using namespace physics_test;

namespace {

using Lines = std::vector<std::string>;

// A static trigger item and a kinematic probe body that game code moves through it along x.
class PhysicsTrigger : public PhysicsScene {
protected:
    PhysicsTrigger() {
        item = Box("item", {0, 0, 0}, {0.1f, 0.1f, 0.1f}, kItem, true);  // spans x in [-0.05, 0.05]
        item->gameObject()->AddComponent<TriggerRecorder>(&journal);
        mover = Sphere("mover", {-0.2f, 0, 0}, 0.01f, kPlayer);
        mover->gameObject()->AddComponent<TriggerRecorder>(&journal);
        mover->gameObject()->AddComponent<Rigidbody>()->SetKinematic(true);
    }

    // One step with the mover at x.
    Lines StepAt(float x) {
        mover->transform()->SetPosition({x, 0, 0});
        journal.lines.clear();
        Steps(1);
        return journal.lines;
    }

    TriggerJournal journal;
    BoxCollider* item;
    SphereCollider* mover;
};

const Lines kEnter{"item.Enter:mover", "mover.Enter:item"};
const Lines kStay{"item.Stay:mover", "mover.Stay:item"};
const Lines kExit{"item.Exit:mover", "mover.Exit:item"};

}  // namespace

TEST_F(PhysicsTrigger, EnterStayExitFollowTheOverlapAtGameScale) {
    EXPECT_EQ(StepAt(-0.0605f), Lines{});  // 0.0005 short
    EXPECT_EQ(StepAt(-0.0595f), kEnter);
    EXPECT_EQ(StepAt(0.0f), kStay);
    EXPECT_EQ(StepAt(0.0595f), kStay);
    EXPECT_EQ(StepAt(0.0605f), kExit);
    EXPECT_EQ(StepAt(0.2f), Lines{});
    EXPECT_EQ(StepAt(0.0f), kEnter);
}

TEST_F(PhysicsTrigger, DisabledColliderExitsOnceAndReturnsWithEnter) {
    StepAt(0);
    mover->SetEnabled(false);
    EXPECT_EQ(StepAt(0), kExit);  // its object is still active, so it hears the exit too
    EXPECT_EQ(StepAt(0), Lines{});
    mover->SetEnabled(true);
    EXPECT_EQ(StepAt(0), kEnter);
}

TEST_F(PhysicsTrigger, DeactivatedObjectEndsItsContactsAndHearsNothing) {
    StepAt(0);
    mover->gameObject()->SetActive(false);
    EXPECT_EQ(StepAt(0), Lines{"item.Exit:mover"});
    EXPECT_EQ(StepAt(0), Lines{});
    mover->gameObject()->SetActive(true);
    EXPECT_EQ(StepAt(0), kEnter);
    item->gameObject()->SetActive(false);
    EXPECT_EQ(StepAt(0), Lines{"mover.Exit:item"});
}

TEST_F(PhysicsTrigger, PairWithoutAnyBodyRaisesNothing) {
    Destroy(mover->GetComponent<Rigidbody>());
    Steps(1);
    EXPECT_EQ(StepAt(0), Lines{});
    Sphere("static twin", {0, 0, 0}, 0.02f, kPlayer)->gameObject()->AddComponent<TriggerRecorder>(&journal);
    EXPECT_EQ(StepAt(0), Lines{});
    // A dynamic body counts as well as a kinematic one.
    auto* body = mover->gameObject()->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    EXPECT_EQ(StepAt(0), kEnter);
}

TEST_F(PhysicsTrigger, IgnoredLayerPairRaisesNothing) {
    Physics::IgnoreLayerCollision(kPlayer, kItem);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(kItem, kPlayer));
    EXPECT_EQ(StepAt(0), Lines{});
    Physics::IgnoreLayerCollision(kPlayer, kItem, false);
    EXPECT_EQ(StepAt(0), kEnter);
    // Changing the layer while the pair lasts counts too.
    mover->gameObject()->SetLayer(kGround);
    Physics::IgnoreLayerCollision(kGround, kItem);
    EXPECT_EQ(StepAt(0), kExit);
}

TEST_F(PhysicsTrigger, ColliderOnAChildAlsoCallsTheBodysObject) {
    // The item rides on the mover body's object as a child; its trigger reports to both objects.
    GameObject* hand = GameObject::Create("hand", mover->transform());
    hand->AddComponent<TriggerRecorder>(&journal);
    auto* handTrigger = hand->AddComponent<SphereCollider>();
    handTrigger->SetRadius(0.02f);
    handTrigger->SetTrigger(true);
    Box("crate", {0.5f, 0, 0}, {0.1f, 0.1f, 0.1f}, kWall)->gameObject()->AddComponent<TriggerRecorder>(&journal);
    EXPECT_EQ(StepAt(0.43f), (Lines{"hand.Enter:crate", "mover.Enter:crate", "crate.Enter:hand"}));
}

TEST_F(PhysicsTrigger, CallbacksMayDestroyOrDeactivateEitherSide) {
    struct Reaction : Cloneable<Reaction> {
        std::function<void(Collider*)> onEnter;
        void OnTriggerEnter(Collider* other) override { onEnter(other); }
    };
    // On first contact the item hides the mover and destroys itself.
    item->gameObject()->AddComponent<Reaction>()->onEnter = [&](Collider* other) {
        other->gameObject()->SetActive(false);
        Destroy(item->gameObject());
    };
    EXPECT_EQ(StepAt(0), Lines{"item.Enter:mover"});  // the mover is inactive by its turn
    // The item is gone by the next step; its contact ends silently, also once the mover is back.
    EXPECT_EQ(StepAt(0), Lines{});
    mover->gameObject()->SetActive(true);
    EXPECT_EQ(StepAt(0), Lines{});
}

TEST_F(PhysicsTrigger, TriggerRidingOnAFallingBodyMeetsStaticColliders) {
    Ground()->gameObject()->AddComponent<TriggerRecorder>(&journal);
    GameObject* faller = MakeObject("faller", {2, 0.1f, 0}, kPlayer);
    faller->AddComponent<TriggerRecorder>(&journal);
    auto* sensor = faller->AddComponent<SphereCollider>();
    sensor->SetRadius(0.02f);
    sensor->SetTrigger(true);
    faller->AddComponent<Rigidbody>();
    journal.lines.clear();
    Steps(25);  // a trigger has no contact response: it falls into the ground
    ASSERT_FALSE(journal.lines.empty());
    EXPECT_EQ(journal.lines[0], "ground.Enter:faller");
    EXPECT_EQ(journal.lines[1], "faller.Enter:ground");
    EXPECT_LT(faller->transform()->position().y, 0.0f);
}
