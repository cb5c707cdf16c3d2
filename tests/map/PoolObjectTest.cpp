/*
 * Asks a GameManager for effects by tag and follows each one through its life on the simulated
 * clock. PoolObject takes a clone from the SCR_Pool list of the matching template, places it and
 * switches its parts on. Blasts leave through their OffPool component, while mud and the pickup
 * flash carry none and are hidden by timers of their own. The templates are built in the fixture's
 * constructor, so a test can replace one before asking for it.
 */
#include "map/FixtureScene.h"

#include "flow/GameManager.h"
#include "map/OffPool.h"
#include "platform/render/Renderers.h"

#include <memory>

using engine::GameObject;
using engine::Vector3;

namespace {

// A bare GameManager with the four effect templates; the blasts carry a 2.5 s OffPool.
class PoolObject : public FixtureScene {
protected:
    PoolObject() {
        manager = GameObject::Create("GameManager")->AddComponent<GameManager>();
        manager->pr_Boom = Blast("Boom", "item_boom_attack");
        manager->pr_Ice = Blast("Ice", "item_ice_attack");
        manager->pr_mud = GameObject::CreateTemplate("Mud");
        // The puddle starts with its renderer off, so seeing it on proves that PoolObject enabled
        // it.
        GameObject::Create("Puddle", manager->pr_mud->transform())->AddComponent<engine::MeshRenderer>()->SetEnabled(false);
        manager->pr_effTrigger = GameObject::CreateTemplate("Flash");
    }

    static GameObject* Blast(const std::string& name, const std::string& tag) {
        GameObject* blast = GameObject::CreateTemplate(name);
        auto* capsule = blast->AddComponent<engine::CapsuleCollider>();
        capsule->SetTrigger(true);
        // Off on the template, so an enabled collider on a clone must come from PoolObject.
        capsule->SetEnabled(false);
        blast->SetTag(tag);
        blast->AddComponent<OffPool>();
        return blast;
    }
    static bool ColliderOn(GameObject* blast) { return blast->GetComponent<engine::CapsuleCollider>()->enabled(); }

    GameManager* manager = nullptr;
};

}  // namespace

TEST_F(PoolObject, BombBlastsReturnThroughOffPoolAndHurtForATenthOfASecond) {
    GameObject* first = manager->PoolObject("boom", {1, 0, 1});
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(ColliderOn(first));
    RunUntil(0.08);
    EXPECT_TRUE(ColliderOn(first));
    RunUntil(0.1);
    EXPECT_FALSE(ColliderOn(first));
    EXPECT_TRUE(first->activeSelf());  // only OffPool takes a blast back

    RunUntil(1.0);
    // The first blast is still active at 1.0 s, since OffPool hides it at 2.5 s, so the pool has
    // to make another.
    GameObject* second = manager->PoolObject("boom", {2, 0, 2});
    EXPECT_NE(second, first);

    RunUntil(3.0);
    EXPECT_FALSE(first->activeSelf());
    // At 3.0 s the first blast is free and the second, due at 3.5 s, is not. The reused one must
    // move to the new spot and get its collider back for another tenth.
    GameObject* third = manager->PoolObject("boom", {3, 0, 3});
    EXPECT_EQ(third, first);
    EXPECT_EQ(third->transform()->position(), (Vector3{3, 0, 3}));
    EXPECT_TRUE(ColliderOn(third));
    RunUntil(3.1);
    EXPECT_FALSE(ColliderOn(third));
}

// Boom and mud appear at the requested height, ice and the flash 0.2 above it.
TEST_F(PoolObject, EachTagPlacesItsOwnTemplate) {
    const struct {
        const char* tag;
        GameObject* source;
        Vector3 placed;
    } cases[] = {
        {"boom", manager->pr_Boom.get(), {1, 0, 2}},
        {"ice", manager->pr_Ice.get(), {1, 0.2f, 2}},
        {"mud", manager->pr_mud.get(), {1, 0, 2}},
        {"eff_trigger", manager->pr_effTrigger.get(), {1, 0.2f, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        GameObject* effect = manager->PoolObject(c.tag, {1, 0, 2});
        ASSERT_NE(effect, nullptr);
        // The clone is the newest entry in its template's own list, which shows which template it
        // was made from.
        EXPECT_EQ(SCR_Pool::GetObjectList(c.source).back().get(), effect);
        EXPECT_EQ(effect->transform()->position(), c.placed);
        EXPECT_TRUE(effect->activeInHierarchy());
    }
}

// Case, a trailing blank or the object's own scene tag make the lookup fail, and a failed lookup
// must not create a pool entry.
TEST_F(PoolObject, TagsAreExact) {
    for (const char* tag : {"Boom", "ICE", "item_boom_attack", "", "eff_trigger "}) {
        SCOPED_TRACE(tag);
        EXPECT_EQ(manager->PoolObject(tag, {}), nullptr);
    }
    EXPECT_TRUE(SCR_Pool::entries.empty());
}

TEST_F(PoolObject, MudShowsItsPuddleForFiveSecondsThenLeavesASecondLater) {
    GameObject* mud = manager->PoolObject("mud", {});
    // The puddle is found as the first child of the clone, as the fixture built it.
    auto* puddle = mud->transform()->GetChild(0)->gameObject()->GetComponent<engine::MeshRenderer>();
    EXPECT_TRUE(puddle->enabled());
    RunUntil(4.98);
    EXPECT_TRUE(puddle->enabled());
    RunUntil(5.0);
    EXPECT_FALSE(puddle->enabled());
    RunUntil(5.98);
    EXPECT_TRUE(mud->activeSelf());
    // The mud object outlives its visible puddle by one second: the renderer goes at 5 s, the
    // object at 6 s.
    RunUntil(6.0);
    EXPECT_FALSE(mud->activeSelf());
}

TEST_F(PoolObject, PickupFlashLeavesAfterFiveSeconds) {
    GameObject* flash = manager->PoolObject("eff_trigger", {});
    RunUntil(4.98);
    EXPECT_TRUE(flash->activeSelf());
    RunUntil(5.0);
    EXPECT_FALSE(flash->activeSelf());
}

TEST_F(PoolObject, MissingTemplatesAndPartsAreReportedNotFatal) {
    manager->pr_Ice = nullptr;
    EXPECT_EQ(manager->PoolObject("ice", {}), nullptr);
    // A bare template has no capsule to enable. The blast is still handed out and the gap is
    // logged.
    manager->pr_Boom = GameObject::CreateTemplate("Bare");
    EXPECT_NE(manager->PoolObject("boom", {}), nullptr);
    manager->pr_mud = GameObject::CreateTemplate("BareMud");
    GameObject* mud = manager->PoolObject("mud", {});
    RunUntil(6.0);
    // Without a puddle child the mud must still run its full six seconds and return to the pool.
    EXPECT_FALSE(mud->activeSelf());
    EXPECT_TRUE(log.Contains("capsule"));
    EXPECT_TRUE(log.Contains("mud"));
}
