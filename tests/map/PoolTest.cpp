/*
 * Drives SCR_Pool directly, without a GameManager. A request returns the first object in the
 * template's list whose own active flag is off, switched on, or else adds a new clone at the
 * template's world pose. Users give an object back by deactivating it, and OffPool does so after a
 * delay. The pool's entries are static, so they are shared by all callers within a test.
 */
#include "map/FixtureScene.h"

#include "map/OffPool.h"

using engine::GameObject;
using engine::Vector3;

namespace {

class Pool : public FixtureScene {
protected:
    // GoogleTest builds a fixture object for each test, so each starts with its own template.
    GameObject* source = MakeTemplate("Blast");

    static GameObject* MakeTemplate(const std::string& name) {
        GameObject* made = GameObject::CreateTemplate(name);
        // The pose and the child let a test see that a clone copies both.
        made->transform()->SetPosition({1, 2, 3});
        GameObject::Create("Part", made->transform());
        return made;
    }
    static size_t ListSize(GameObject* from) { return SCR_Pool::GetObjectList(from).size(); }
};

}  // namespace

TEST_F(Pool, HandsOutAnInactiveObjectBeforeMakingANewOne) {
    GameObject* first = SCR_Pool::GetFreeObject(source);
    GameObject* second = SCR_Pool::GetFreeObject(source);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);  // all active: a new clone
    EXPECT_TRUE(first->activeInHierarchy());
    EXPECT_TRUE(second->activeInHierarchy());
    EXPECT_EQ(ListSize(source), 2u);
    EXPECT_EQ(first->transform()->position(), (Vector3{1, 2, 3}));  // the template's own pose
    EXPECT_EQ(first->transform()->childCount(), 1);

    // A reused object keeps where its last user left it.
    GameObject* holder = At("Holder", {5, 0, 0});
    // Leaves the object under another parent and in another place before freeing it; the pool
    // resets neither, so callers must set both after a request.
    second->transform()->SetParent(holder->transform());
    second->transform()->SetPosition({7, 0, 7});
    second->SetActive(false);
    EXPECT_EQ(SCR_Pool::GetFreeObject(source), second);
    EXPECT_TRUE(second->activeSelf());
    EXPECT_EQ(second->transform()->parent(), holder->transform());
    EXPECT_EQ(second->transform()->position(), (Vector3{7, 0, 7}));
    EXPECT_EQ(ListSize(source), 2u);
}

TEST_F(Pool, OnlyTheObjectsOwnFlagMarksItFree) {
    GameObject* pooled = SCR_Pool::GetFreeObject(source);
    GameObject* hidden = At("Hidden", {});
    pooled->transform()->SetParent(hidden->transform());
    hidden->SetActive(false);  // inactive in the scene, but still handed out to someone
    // The pooled object is hidden through its parent but its own flag is still on, so it counts as
    // in use and a new clone is made.
    EXPECT_NE(SCR_Pool::GetFreeObject(source), pooled);
}

TEST_F(Pool, ClonesOfAChildTemplateAreMadeAtItsWorldPoseWithoutParent) {
    GameObject* holder = At("Holder", {10, 0, 0});
    // The child sits at local (1, 1, 0) below its holder, so a clone without parent at (11, 1, 0)
    // must have taken the world pose. It is also active although its template is not.
    GameObject* child = At("Child", {11, 1, 0}, holder->transform());
    child->SetActive(false);
    GameObject* clone = SCR_Pool::GetFreeObject(child);
    EXPECT_EQ(clone->transform()->parent(), nullptr);
    EXPECT_EQ(clone->transform()->position(), (Vector3{11, 1, 0}));
    EXPECT_TRUE(clone->activeSelf());
}

TEST_F(Pool, TemplatesAreKeptApartByIdentity) {
    GameObject* twin = MakeTemplate("Blast");  // same name, other template
    GameObject* a = SCR_Pool::GetFreeObject(source);
    a->SetActive(false);
    EXPECT_NE(SCR_Pool::GetFreeObject(twin), a);
    ASSERT_EQ(SCR_Pool::entries.size(), 2u);
    // Entries keep the order in which the templates were first asked for.
    EXPECT_EQ(SCR_Pool::entries[0].source.get(), source);
    EXPECT_EQ(SCR_Pool::entries[1].source.get(), twin);
}

TEST_F(Pool, FlushForgetsObjectsThatStillExist) {
    GameObject* old = SCR_Pool::GetFreeObject(source);
    old->SetActive(false);
    SCR_Pool::Flush();
    EXPECT_TRUE(SCR_Pool::entries.empty());
    // The old object is inactive and would have been reused, had the flush not dropped it from the
    // list.
    GameObject* fresh = SCR_Pool::GetFreeObject(source);
    EXPECT_NE(fresh, old);
    EXPECT_FALSE(old->activeSelf());  // the flush leaves objects alone
    EXPECT_EQ(ListSize(source), 1u);
}

TEST_F(Pool, DestroyedObjectsAreNeverHandedOut) {
    GameObject* gone = SCR_Pool::GetFreeObject(source);
    gone->SetActive(false);
    engine::Destroy(gone);
    // Destruction needs a frame to take effect before the pool is asked again.
    Frames(1);
    GameObject* next = SCR_Pool::GetFreeObject(source);
    ASSERT_NE(next, nullptr);
    // The result is not compared with the destroyed pointer, since a new object may get the same
    // address.
    EXPECT_TRUE(next->activeSelf());
}

TEST_F(Pool, DeactivateAllDetachesAndHidesEveryObject) {
    GameObject* holder = At("Holder", {});
    GameObject* a = SCR_Pool::GetFreeObject(source);
    // A second template makes the call walk more than one entry.
    GameObject* b = SCR_Pool::GetFreeObject(MakeTemplate("Other"));
    a->transform()->SetParent(holder->transform());
    SCR_Pool::DeactivateAllObject();
    for (GameObject* pooled : {a, b}) {
        EXPECT_FALSE(pooled->activeSelf());
        EXPECT_EQ(pooled->transform()->parent(), nullptr);
    }
}

TEST_F(Pool, NoTemplateGivesNothingAndSaysSo) {
    EXPECT_EQ(SCR_Pool::GetFreeObject(nullptr), nullptr);
    EXPECT_TRUE(log.Contains("SCR_Pool"));
}

// The first object runs from 0 to 2.5 s and the second from 1.0 to 3.5 s. The first is reused at
// 3.0 s and must then last until 5.5 s. At no point is a third object needed.
TEST_F(Pool, OffPoolReturnsTheObjectAfterItsDelayOnEveryUse) {
    source->AddComponent<OffPool>();  // 2.5 s
    GameObject* first = SCR_Pool::GetFreeObject(source);
    RunUntil(1.0);
    GameObject* second = SCR_Pool::GetFreeObject(source);
    EXPECT_NE(second, first);
    RunUntil(2.48);
    EXPECT_TRUE(first->activeSelf());
    RunUntil(2.5);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_TRUE(second->activeSelf());
    RunUntil(3.0);
    EXPECT_EQ(SCR_Pool::GetFreeObject(source), first);
    RunUntil(3.5);
    EXPECT_FALSE(second->activeSelf());
    RunUntil(5.48);
    EXPECT_TRUE(first->activeSelf());  // the countdown restarted at reuse
    RunUntil(5.5);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(ListSize(source), 2u);
}
