/*
 * Checks when an animator leaves one state for another: on triggers, on parameter conditions, on
 * exit times and from any state. Each test builds a small controller, sets parameters, steps the
 * world and compares the name of the current state. Within a frame, transitions are tested first,
 * and then the state that is current, new or old, advances by the step. An exit time reached in
 * one frame is therefore acted on in the next, and the frame counts below depend on this order.
 */
#include "AnimatorTestKit.h"

#include "platform/log/Log.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace animtest;

namespace {

// Reads layer 0, the layer that all these controllers play on.
std::string StateOf(const Animator& animator) { return animator.GetCurrentAnimatorStateInfo(0).name; }

}  // namespace

TEST(AnimatorTransitions, TriggerFiresOnceAndIsConsumed) {
    World world;
    AnimatorControllerBuilder b("runner");
    b.Trigger("slide");
    b.State("Run").Loop();
    b.State("Slide").Length(0.25f);
    b.Transition("Run", "Slide").OnTrigger("slide");
    // Slide lasts 0.25 s, so each 0.125 s frame adds 0.5 to its normalised time. It is entered and
    // reaches 0.5 in one frame, reaches 1.0 in the second and leaves in the third.
    b.Transition("Slide", "Run").ExitTime(1.0f);
    Model m = MakeModel(b.Build());

    Frames(world, 3);
    EXPECT_EQ(StateOf(*m.animator), "Run");
    m.animator->SetTrigger("slide");
    EXPECT_TRUE(m.animator->GetCurrentAnimatorStateInfo(0).IsName("Run"));  // acts at the animation phase
    Frames(world, 2);  // 0.25 s: half way, then at its exit time
    EXPECT_EQ(StateOf(*m.animator), "Slide");
    Frames(world, 1);
    EXPECT_EQ(StateOf(*m.animator), "Run");
    // Ten frames are chosen to expose a trigger that stays set: Run and Slide would then repeat
    // every three frames, and the tenth would end in Slide.
    Frames(world, 10);
    EXPECT_EQ(StateOf(*m.animator), "Run") << "the trigger was consumed by the first slide";

    // A trigger no transition can use yet stays set until one can; ResetTrigger clears it.
    m.animator->SetTrigger("slide");
    // Play enters Slide without using the trigger, and Slide's only transition does not ask for
    // it, so it remains set until Run is current again.
    m.animator->Play("Slide", 0, 0);
    // Two frames bring Slide to 1.0 and the third goes back to Run. The waiting trigger is not
    // used in that same frame, as a frame makes one switch at most.
    Frames(world, 3);
    EXPECT_EQ(StateOf(*m.animator), "Run");
    Frames(world, 1);
    EXPECT_EQ(StateOf(*m.animator), "Slide");
    // Slide already stands at 0.5 from its entering frame, so three more frames are enough to
    // finish it and be back in Run.
    Frames(world, 3);
    m.animator->SetTrigger("slide");
    m.animator->ResetTrigger("slide");
    Frames(world, 5);
    EXPECT_EQ(StateOf(*m.animator), "Run");
}

// Each case has one transition from A to B without an exit time, so a single frame decides it.
// Greater is strict: 2 does not pass a test for greater than 2. Several conditions on one
// transition must all hold, and parameters that are not set are tested at their defaults.
TEST(AnimatorTransitions, IntBoolAndFloatConditions) {
    struct Case {
        const char* label;
        std::function<void(AnimatorControllerBuilder::TransitionBuilder&)> condition;
        std::function<void(Animator&)> set;
        bool transitions;
    };
    const std::vector<Case> cases = {
        {"int equals, met", [](auto& t) { t.WhenInt("jump", ConditionTest::Equals, 2); },
         [](Animator& a) { a.SetInteger("jump", 2); }, true},
        {"int equals, other value", [](auto& t) { t.WhenInt("jump", ConditionTest::Equals, 2); },
         [](Animator& a) { a.SetInteger("jump", 3); }, false},
        {"int greater, equal value", [](auto& t) { t.WhenInt("jump", ConditionTest::Greater, 2); },
         [](Animator& a) { a.SetInteger("jump", 2); }, false},
        {"int greater, met", [](auto& t) { t.WhenInt("jump", ConditionTest::Greater, 2); },
         [](Animator& a) { a.SetInteger("jump", 3); }, true},
        {"int less, met", [](auto& t) { t.WhenInt("jump", ConditionTest::Less, 0); },
         [](Animator& a) { a.SetInteger("jump", -1); }, true},
        {"int not equal, default", [](auto& t) { t.WhenInt("jump", ConditionTest::NotEqual, 0); },
         [](Animator&) {}, false},
        {"int not equal, met", [](auto& t) { t.WhenInt("jump", ConditionTest::NotEqual, 0); },
         [](Animator& a) { a.SetInteger("jump", 5); }, true},
        {"bool true, met", [](auto& t) { t.WhenBool("hiden", true); },
         [](Animator& a) { a.SetBool("hiden", true); }, true},
        {"bool true, default false", [](auto& t) { t.WhenBool("hiden", true); }, [](Animator&) {}, false},
        {"bool false, default false", [](auto& t) { t.WhenBool("hiden", false); }, [](Animator&) {}, true},
        {"float greater, met", [](auto& t) { t.WhenFloat("pace", ConditionTest::Greater, 0.5f); },
         [](Animator& a) { a.SetFloat("pace", 0.75f); }, true},
        {"float less, not met", [](auto& t) { t.WhenFloat("pace", ConditionTest::Less, 0.5f); },
         [](Animator& a) { a.SetFloat("pace", 0.75f); }, false},
        {"all of two, one met", [](auto& t) { t.WhenInt("jump", ConditionTest::Equals, 1).WhenBool("hiden", true); },
         [](Animator& a) { a.SetInteger("jump", 1); }, false},
        {"all of two, both met",
         [](auto& t) { t.WhenInt("jump", ConditionTest::Equals, 1).WhenBool("hiden", true); },
         [](Animator& a) {
             // Both values are set before the frame runs, so the transition sees them together.
             a.SetInteger("jump", 1);
             a.SetBool("hiden", true);
         },
         true},
    };
    for (const Case& c : cases) {
        World world;
        AnimatorControllerBuilder b("conditions");
        b.Int("jump").Bool("hiden").Float("pace");
        b.State("A").Loop();
        b.State("B").Loop();
        // Held in a named variable because the case's function takes a non-const reference.
        // Conditions added through it still reach the builder, provided that happens before Build.
        auto transition = b.Transition("A", "B");
        c.condition(transition);
        Model m = MakeModel(b.Build());
        c.set(*m.animator);
        Frames(world, 1);
        EXPECT_EQ(StateOf(*m.animator), c.transitions ? "B" : "A") << c.label;
    }
}

// The bool stays true after Die is entered, so the transition could fire again on each frame.
// Without AllowSelf it is passed over while its target is current.
TEST(AnimatorTransitions, AnyStateSkipsItsOwnTargetUnlessAllowed) {
    for (bool allowSelf : {false, true}) {
        World world;
        AnimatorControllerBuilder b("any");
        b.Bool("dead");
        b.State("Run").Loop();
        b.State("Die").Length(1.0f);
        auto toDie = b.FromAnyState("Die").WhenBool("dead", true);
        if (allowSelf) toDie.AllowSelf();
        Model m = MakeModel(b.Build());
        m.animator->SetBool("dead", true);
        Frames(world, 1);
        EXPECT_EQ(StateOf(*m.animator), "Die");
        Frames(world, 3);
        const float time = m.animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
        if (allowSelf) {
            // Each frame enters Die again at 0 and then advances it by one step, so the time never
            // gets past 0.125.
            EXPECT_FLOAT_EQ(time, kStep) << "re-entered every frame";
        } else {
            // The entering frame counts as well: 1 + 3 frames of 0.125 give 0.5.
            EXPECT_FLOAT_EQ(time, 4 * kStep) << "left to play";
        }
    }
}

// Both transitions wait for the same trigger and could fire in the same frame. The state's own is
// declared first, so declaration order is not what lets the any-state one win.
TEST(AnimatorTransitions, AnyStateIsCheckedBeforeTheStatesOwn) {
    World world;
    AnimatorControllerBuilder b("order");
    b.Trigger("go");
    b.State("A").Loop();
    b.State("Own").Loop();
    b.State("Any").Loop();
    b.Transition("A", "Own").OnTrigger("go");
    b.FromAnyState("Any").OnTrigger("go");
    Model m = MakeModel(b.Build());
    m.animator->SetTrigger("go");
    Frames(world, 1);
    EXPECT_EQ(StateOf(*m.animator), "Any");
}

// An exit time is a lower bound on the normalised time, tested at the start of a frame. With a
// condition beside it, both must hold.
TEST(AnimatorTransitions, ExitTimeOnOneShotAndOnLoop) {
    World world;
    AnimatorControllerBuilder b("exit");
    b.Bool("stop");
    b.State("Once").Length(1.0f);
    b.State("Cycle").Loop();
    b.State("End").Loop();
    b.Transition("Once", "Cycle").ExitTime(0.5f);
    b.Transition("Cycle", "End").ExitTime(0.5f).WhenBool("stop", true);
    Model m = MakeModel(b.Build());

    Frames(world, 4);  // reaches 0.5 on the fourth frame; the next frame acts on it
    EXPECT_EQ(StateOf(*m.animator), "Once");
    // The frame that takes the transition also advances Cycle to 0.125, which is why eight more
    // frames bring it to 1.125.
    Frames(world, 1);
    EXPECT_EQ(StateOf(*m.animator), "Cycle");

    // On a loop the exit time counts within each loop: set early in the second loop, the
    // condition waits for that loop's 0.5 rather than firing on the first loop's.
    Frames(world, 8);  // 1.125: early in the second loop
    m.animator->SetBool("stop", true);
    // From 1.125 to 1.375, still short of 0.5 within the second loop, although the total is well
    // past 0.5.
    Frames(world, 2);
    EXPECT_EQ(StateOf(*m.animator), "Cycle");
    Frames(world, 2);  // 1.5 reached, then taken
    EXPECT_EQ(StateOf(*m.animator), "End");

    // Steps of 0.125 go 0.875 → 1.0 and never land in [0.9, 1): the loop's end counts as passing.
    AnimatorControllerBuilder skip("skip");
    skip.State("Cycle").Loop();
    skip.State("End").Loop();
    skip.Transition("Cycle", "End").ExitTime(0.9f);
    Model skipping = MakeModel(skip.Build());
    // The eighth frame tests the transition at 0.875, too early for 0.9, and only then moves to
    // 1.0. The ninth sees that the loop's end was passed and switches.
    Frames(world, 8);
    EXPECT_EQ(StateOf(*skipping.animator), "Cycle");
    Frames(world, 1);
    EXPECT_EQ(StateOf(*skipping.animator), "End");
}

// An exit time of 0 is met as soon as a state is entered, so these two transitions are always
// ready. The limit of one switch per frame keeps the animator from going round without end inside
// a single frame.
TEST(AnimatorTransitions, StatesThatLeadToEachOtherSwitchOncePerFrame) {
    World world;
    AnimatorControllerBuilder b("pingpong");
    b.State("Ping").Loop();
    b.State("Pong").Loop();
    b.Transition("Ping", "Pong").ExitTime(0);
    b.Transition("Pong", "Ping").ExitTime(0);
    Model m = MakeModel(b.Build());
    Frames(world, 1);
    EXPECT_EQ(StateOf(*m.animator), "Pong");
    Frames(world, 1);
    EXPECT_EQ(StateOf(*m.animator), "Ping");
}
