/*
 * Checks that Instantiate copies a whole object tree and runs the copy's start-up calls. Recorder
 * components carry the references and write each call into a Journal shared by template and
 * clones.
 */
#include "Recorder.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Clone, InternalHandlesPointAtTheClone) {
    World world;
    GameObject* outside = GameObject::Create("outside");
    GameObject* original = GameObject::CreateTemplate("pickup");
    GameObject* child = GameObject::Create("marker", original->transform());
    child->transform()->SetLocalPosition({0, 1, 0});
    auto* r = original->AddComponent<Recorder>();
    r->link = child->transform();
    // One link of each kind: the child and the template itself must map to their copies, while an
    // object outside the tree stays as it is.
    r->links = {Ref<GameObject>(child), Ref<GameObject>(outside), Ref<GameObject>(original)};

    GameObject* clone = Instantiate(original, Vector3{5, 0, 0}, Quaternion::identity());
    auto* cr = clone->GetComponent<Recorder>();
    ASSERT_NE(cr, nullptr);
    Transform* cloneChild = clone->transform()->GetChild(0);
    EXPECT_EQ(clone->name(), "pickup(Clone)");
    EXPECT_EQ(cr->link.get(), cloneChild);
    EXPECT_EQ(cr->links[0].get(), cloneChild->gameObject());
    EXPECT_EQ(cr->links[1].get(), outside);
    EXPECT_EQ(cr->links[2].get(), clone);
    EXPECT_EQ(r->link.get(), child->transform());  // the template keeps its own
    // The clone at (5, 0, 0) plus the marker's local (0, 1, 0) gives (5, 1, 0).
    EXPECT_FLOAT_EQ(cloneChild->position().x, 5.0f);
    EXPECT_FLOAT_EQ(cloneChild->position().y, 1.0f);
}

TEST(Clone, TemplateStaysInactiveAndCloneWakesComplete) {
    World world;
    Journal journal;
    GameObject* original = GameObject::CreateTemplate("t");
    original->AddComponent<Recorder>(&journal, "t");
    GameObject::Create("child", original->transform())->AddComponent<Recorder>(&journal, "child");
    EXPECT_FALSE(original->activeInHierarchy());
    EXPECT_TRUE(journal.lines.empty());

    GameObject* clone = Instantiate(original);
    EXPECT_TRUE(clone->activeInHierarchy());
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"t.Awake", "t.OnEnable", "child.Awake", "child.OnEnable"}));

    // A template is inactive in the hierarchy, yet its clone came out active; switching off its
    // own flag is what makes the next clone start inactive, with no calls.
    original->SetActive(false);
    journal.Clear();
    GameObject* inactiveClone = Instantiate(original);
    EXPECT_FALSE(inactiveClone->activeSelf());
    EXPECT_TRUE(journal.lines.empty());
}
