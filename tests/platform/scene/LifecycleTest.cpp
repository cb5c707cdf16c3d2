/*
 * Drives a World frame by frame and compares the exact order in which component callbacks fire.
 * Recorder components write lines such as "a.Update" into the fixture's journal, and each test
 * clears that journal when it wants to look at one stretch of time only. The tests cover waking
 * and starting, activation through the hierarchy, enabling, deferred and delayed destruction,
 * pausing, and how many fixed steps a frame yields. Time moves only through world.Frame, so every
 * count follows from the frame length passed in.
 */
#include "Recorder.h"

#include "platform/time/Time.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {
constexpr float kFrame = 0.02f;  // one fixed step per frame

// GoogleTest builds a new fixture for each test, so no objects or journal lines carry over from
// one to the next.
class Lifecycle : public ::testing::Test {
protected:
    World world;
    Journal journal;
};

// Has an Update and nothing else per frame: the world stops visiting it in the other phases.
class UpdateOnly : public Cloneable<UpdateOnly> {
public:
    explicit UpdateOnly(Journal* journal = nullptr, std::string label = "U") : journal_(journal), label_(std::move(label)) {}
    void Update() override { journal_->Add(label_, "Update"); }

private:
    Journal* journal_;
    std::string label_;
};
}  // namespace

TEST_F(Lifecycle, FirstFramesRunInEngineOrder) {
    GameObject::Create("a")->AddComponent<Recorder>(&journal, "a");
    // Awake and OnEnable have already run when AddComponent returns, before any frame. Start waits
    // for the first frame and runs ahead of that frame's fixed step.
    EXPECT_THAT(journal.lines, ElementsAre("a.Awake", "a.OnEnable"));
    journal.Clear();
    world.Frame(kFrame);
    EXPECT_THAT(journal.lines, ElementsAre("a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"));
    journal.Clear();
    world.Frame(kFrame);
    EXPECT_THAT(journal.lines, ElementsAre("a.FixedUpdate", "a.Update", "a.LateUpdate"));
}

TEST_F(Lifecycle, ObjectCreatedDuringUpdateStartsNextFrame) {
    auto* spawner = GameObject::Create("s")->AddComponent<Recorder>(&journal, "s");
    world.Frame(kFrame);
    // The callback clears itself so that only one object is spawned. That must stay its last
    // statement: the assignment destroys the lambda being run, together with its captured
    // references.
    spawner->onUpdate = [&] {
        GameObject::Create("late")->AddComponent<Recorder>(&journal, "late");
        spawner->onUpdate = nullptr;
    };
    journal.Clear();
    world.Frame(kFrame);
    // The new object wakes in the middle of s.Update, inside Create and AddComponent, yet the
    // LateUpdate of the same frame passes it by. Its Start opens the next frame, before any
    // FixedUpdate.
    EXPECT_THAT(journal.lines,
                ElementsAre("s.FixedUpdate", "s.Update", "late.Awake", "late.OnEnable", "s.LateUpdate"));
    journal.Clear();
    world.Frame(kFrame);
    EXPECT_THAT(journal.lines, ElementsAre("late.Start", "s.FixedUpdate", "late.FixedUpdate", "s.Update",
                                           "late.Update", "s.LateUpdate", "late.LateUpdate"));
}

TEST_F(Lifecycle, InactiveObjectWakesOnFirstActivationOnly) {
    GameObject* go = GameObject::Create("a");
    // Must come before AddComponent: on an active object the recorder would wake at once and there
    // would be no held-back Awake to test.
    go->SetActive(false);
    go->AddComponent<Recorder>(&journal, "a");
    world.Frame(kFrame);
    EXPECT_THAT(journal.lines, IsEmpty());

    go->SetActive(true);
    EXPECT_THAT(journal.lines, ElementsAre("a.Awake", "a.OnEnable"));
    go->SetActive(false);
    go->SetActive(true);
    world.Frame(kFrame);
    // The second activation adds OnDisable and OnEnable but no second Awake, and Start appears
    // once although the component was enabled twice before the first frame.
    EXPECT_THAT(journal.lines, ElementsAre("a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable", "a.Start",
                                           "a.FixedUpdate", "a.Update", "a.LateUpdate"));
}

TEST_F(Lifecycle, ParentActivationReachesChildren) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", parent->transform());
    child->AddComponent<Recorder>(&journal, "c");
    journal.Clear();

    parent->SetActive(false);
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    // The child's own flag goes off while the parent already keeps it inactive, so no callback
    // fires. When the parent comes back the child stays inactive, and only its own SetActive(true)
    // enables it. That is why the journal holds a single OnDisable and OnEnable pair for four
    // changes.
    child->SetActive(false);
    parent->SetActive(true);
    EXPECT_FALSE(child->activeInHierarchy());
    child->SetActive(true);
    EXPECT_TRUE(child->activeInHierarchy());
    EXPECT_THAT(journal.lines, ElementsAre("c.OnDisable", "c.OnEnable"));
}

TEST_F(Lifecycle, ActiveInHierarchyFollowsEveryAncestor) {
    struct Case {
        bool root, middle, leaf, expected;
    };
    // The first row has all flags on; each of the others switches off one level, to show that a
    // single inactive ancestor, or the leaf itself, is enough.
    for (const Case& c : {Case{true, true, true, true}, Case{false, true, true, false},
                          Case{true, false, true, false}, Case{true, true, false, false}}) {
        GameObject* root = GameObject::Create("root");
        GameObject* middle = GameObject::Create("middle", root->transform());
        GameObject* leaf = GameObject::Create("leaf", middle->transform());
        root->SetActive(c.root);
        middle->SetActive(c.middle);
        leaf->SetActive(c.leaf);
        EXPECT_EQ(leaf->activeInHierarchy(), c.expected);
        Destroy(root);
    }
}

TEST_F(Lifecycle, ActiveInHierarchyFollowsReparentingAndClones) {
    GameObject* off = GameObject::Create("off");
    off->SetActive(false);
    GameObject* on = GameObject::Create("on");
    GameObject* child = GameObject::Create("child", on->transform());
    GameObject* grandchild = GameObject::Create("grandchild", child->transform());
    EXPECT_TRUE(grandchild->activeInHierarchy());

    // The grandchild is the one checked, not the moved child, so the new state has to travel down
    // the whole moved branch.
    child->transform()->SetParent(off->transform());
    EXPECT_FALSE(grandchild->activeInHierarchy());
    child->transform()->SetParent(nullptr);
    EXPECT_TRUE(grandchild->activeInHierarchy());
    child->transform()->SetParent(off->transform(), false);  // a root takes a parent
    EXPECT_FALSE(grandchild->activeInHierarchy());
    off->SetActive(true);
    EXPECT_TRUE(grandchild->activeInHierarchy());

    grandchild->SetActive(false);
    // The clone keeps each object's own active flag: the copied child is active, while the copied
    // grandchild brings along the false set just above.
    GameObject* copy = Instantiate(child);
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_FALSE(copy->transform()->GetChild(0)->gameObject()->activeInHierarchy()) << "cloned inactive";
}

// Components with nothing to do in a phase leave it; the others keep their order through
// frames, a disable and enable, and a clone that joins at the end.
TEST_F(Lifecycle, PhasesKeepTheirOrderWhenComponentsWithoutAHookLeaveThem) {
    GameObject::Create("a")->AddComponent<Recorder>(&journal, "a");
    GameObject* b = GameObject::Create("b");
    auto* onlyB = b->AddComponent<UpdateOnly>(&journal, "b");
    GameObject::Create("c")->AddComponent<Recorder>(&journal, "c");
    // The first frame also writes the Start lines, so its journal is left out of the comparison
    // below.
    world.Frame(kFrame);
    // "b" appears under Update alone because UpdateOnly overrides no other hook, while a and c
    // keep their relative order in all three phases.
    const auto everyFrame = ElementsAre("a.FixedUpdate", "c.FixedUpdate", "a.Update", "b.Update", "c.Update",
                                        "a.LateUpdate", "c.LateUpdate");
    for (int frame = 0; frame < 2; ++frame) {
        journal.Clear();
        world.Frame(kFrame);
        EXPECT_THAT(journal.lines, everyFrame);
    }
    // A whole frame passes with b disabled, so the world has the chance to drop it from the Update
    // phase. Enabling it must put it back between a and c, not at the end.
    onlyB->SetEnabled(false);
    world.Frame(kFrame);
    onlyB->SetEnabled(true);
    journal.Clear();
    world.Frame(kFrame);
    EXPECT_THAT(journal.lines, everyFrame);
    // The copy carries the label and the journal pointer of the original, so it also writes
    // "b.Update". The second such line, after c, is the clone joining at the end.
    Instantiate(b);
    world.Frame(kFrame);
    journal.Clear();
    world.Frame(kFrame);
    EXPECT_THAT(Only(journal, "Update"), ElementsAre("a.Update", "b.Update", "c.Update", "b.Update"));
}

TEST_F(Lifecycle, DisabledComponentSkipsUpdatesButWakes) {
    auto* r = GameObject::Create("a")->AddComponent<Recorder>(&journal, "a");
    // The component was enabled as it was added, so Awake and OnEnable are already in the journal
    // and this call adds OnDisable. Start is held back until a frame finds the component enabled.
    r->SetEnabled(false);
    world.Frame(kFrame);
    EXPECT_THAT(journal.lines, ElementsAre("a.Awake", "a.OnEnable", "a.OnDisable"));
    journal.Clear();
    r->SetEnabled(true);
    world.Frame(kFrame);
    EXPECT_THAT(journal.lines, ElementsAre("a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"));
}

TEST_F(Lifecycle, DestroyIsDeferredAndEmptiesHandles) {
    GameObject* parent = GameObject::Create("p");
    parent->AddComponent<Recorder>(&journal, "p");
    GameObject* child = GameObject::Create("c", parent->transform());
    child->AddComponent<Recorder>(&journal, "c");
    // A Ref turns false once its target is destroyed, where a raw pointer would give no sign. One
    // handle is held on the parent object and one on a component of its child, to show that
    // destroying the parent empties both.
    Ref<GameObject> parentRef(parent);
    Ref<Recorder> childRecorder(child->GetComponent<Recorder>());
    world.Frame(kFrame);
    journal.Clear();

    // Created without a journal, this recorder writes nothing and serves only to call Destroy from
    // inside an Update.
    auto* killer = GameObject::Create("k")->AddComponent<Recorder>();
    world.Frame(kFrame);
    killer->onUpdate = [&] {
        Destroy(parent);
        EXPECT_TRUE(parentRef);  // still there for the rest of the frame
        killer->onUpdate = nullptr;
    };
    world.Frame(kFrame);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRecorder);
    // Children are torn down before their parent, so a parent's OnDestroy runs after its child's.
    EXPECT_THAT(Only(journal, "OnDestroy"), ElementsAre("c.OnDestroy", "p.OnDestroy"));
    EXPECT_THAT(Only(journal, "OnDisable"), ElementsAre("c.OnDisable", "p.OnDisable"));
}

TEST_F(Lifecycle, DestroyWithDelayWaitsOnScaledTime) {
    Ref<GameObject> go(GameObject::Create("a"));
    Destroy(go.get(), 0.1f);
    // Four frames of 0.02 s make 0.08 s, short of the 0.1 s delay; the fifth frame reaches it.
    for (int i = 0; i < 4; ++i) world.Frame(kFrame);
    EXPECT_TRUE(go);
    world.Frame(kFrame);
    EXPECT_FALSE(go);
}

TEST_F(Lifecycle, PauseReachesActiveComponents) {
    GameObject::Create("a")->AddComponent<Recorder>(&journal, "a");
    GameObject* off = GameObject::Create("b");
    off->AddComponent<Recorder>(&journal, "b");
    // Deactivated before the pause, so b gets neither the pause nor the resume call. The clear
    // that follows removes the waking lines and b's OnDisable.
    off->SetActive(false);
    journal.Clear();
    world.SetApplicationPaused(true);
    world.SetApplicationPaused(false);
    EXPECT_THAT(journal.lines, ElementsAre("a.Pause", "a.Resume"));
}

TEST_F(Lifecycle, FixedStepsFollowAccumulatedScaledTime) {
    GameObject::Create("a")->AddComponent<Recorder>(&journal, "a");
    struct Case {
        float frame, scale;
        int frames, expectedSteps;
    };
    // Expected steps are frame × scale × frames / 0.02: 1/60 s over 60 frames is 1 s, or 50 steps;
    // 0.02 s at half speed over 10 frames is 0.1 s, or 5; 0.05 s over 4 frames is 0.2 s, or 10; at
    // scale 0 no time builds up.
    for (const Case& c : {Case{1 / 60.0f, 1, 60, 50}, Case{0.02f, 0.5f, 10, 5}, Case{0.05f, 1, 4, 10},
                          Case{0.02f, 0, 10, 0}}) {
        journal.Clear();
        Time::timeScale = c.scale;
        for (int i = 0; i < c.frames; ++i) world.Frame(c.frame);
        // One step of slack, since sums of floats can land just below a step boundary and the same
        // world runs all the cases, so time left over from one can count towards the next.
        EXPECT_NEAR(static_cast<int>(Only(journal, "FixedUpdate").size()), c.expectedSteps, 1)
            << c.frame << " x" << c.scale;
    }
}
