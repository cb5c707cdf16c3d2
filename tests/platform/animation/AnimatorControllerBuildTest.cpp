/*
 * Feeds faulty input to the controller and clip builders and checks that each fault is logged
 * while the rest of the result stays usable. Builders collect states, parameters, transitions or
 * keys, and Build turns them into a controller or clip that the tests inspect directly or run on a
 * model. The log capture is created before the builder, so a complaint is counted whether it comes
 * from a single call or from Build.
 */
#include "AnimatorTestKit.h"

#include "platform/log/Log.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace animtest;

// Each case adds one bad transition to the same sound controller, then plays it to show that the
// bad one has no effect and the good one still works.
TEST(AnimatorControllerBuild, FaultyTransitionsAreDroppedWithALogLine) {
    struct Case {
        const char* label;
        std::function<void(AnimatorControllerBuilder&)> add;
        const char* logged;
    };
    // The texts are fragments to be found in the log line, and they rely on the names declared in
    // the loop: states A and B, trigger go, int count and float pace.
    const std::vector<Case> cases = {
        {"unknown target", [](auto& b) { b.Transition("A", "Nowhere").OnTrigger("go"); }, "no state 'Nowhere'"},
        {"unknown source", [](auto& b) { b.Transition("Nowhere", "B").OnTrigger("go"); }, "no state 'Nowhere'"},
        {"unknown parameter", [](auto& b) { b.Transition("A", "B").OnTrigger("goo"); }, "no parameter 'goo'"},
        {"wrong type", [](auto& b) { b.Transition("A", "B").WhenBool("count", true); },
         "'count' is an int, not a bool"},
        {"test unfit for type", [](auto& b) { b.Transition("A", "B").WhenFloat("pace", ConditionTest::Equals, 1); },
         "does not apply to a float"},
        {"no condition, no exit time", [](auto& b) { b.Transition("A", "B"); }, "neither a condition nor an exit time"},
        {"negative exit time", [](auto& b) { b.Transition("A", "B").ExitTime(-1); }, "exit time"},
    };
    for (const Case& c : cases) {
        World world;
        Log::Capture log;
        AnimatorControllerBuilder b("faulty");
        b.Trigger("go").Int("count").Float("pace");
        b.State("A").Loop();
        b.State("B").Loop();
        c.add(b);
        b.FromAnyState("B").OnTrigger("go");  // the controller stays usable
        ControllerPtr controller = b.Build();
        // Exactly one line also shows that the sound any-state transition raised no complaint of
        // its own.
        EXPECT_EQ(log.Lines().size(), 1u) << c.label;
        // The emptiness check matters because the message is built when Contains fails, which
        // includes the case of no lines at all.
        EXPECT_TRUE(log.Contains(c.logged)) << c.label << ": " << (log.Lines().empty() ? "" : log.Lines()[0]);

        Model m = MakeModel(controller);
        Frames(world, 2);
        // Two frames without the trigger must leave the model in A. A faulty A to B transition
        // kept without its condition could have moved it by now.
        EXPECT_TRUE(m.animator->GetCurrentAnimatorStateInfo(0).IsName("A")) << c.label;
        m.animator->SetTrigger("go");
        Frames(world, 1);
        EXPECT_TRUE(m.animator->GetCurrentAnimatorStateInfo(0).IsName("B")) << c.label;
    }
}

// The first declaration wins for parameters and states, and a bad length falls back to the clip's.
TEST(AnimatorControllerBuild, DuplicatesDefaultsAndLengths) {
    Log::Capture log;
    AnimatorControllerBuilder b("runner");
    // The same name with another type is still a duplicate: jump stays an int with default 3.
    b.Int("jump", 3).Bool("jump");
    b.State("Idle", AnimationClipBuilder("idle", 2.0f).Build());
    b.State("Run").Length(0.5f);
    // The repeated State call still returns something to chain on, but this 9 must not reach the
    // first Run, which keeps 0.5.
    b.State("Run").Length(9);
    // The refused -1 leaves the length at the clip's 0.75.
    b.State("Broken", AnimationClipBuilder("broken", 0.75f).Build()).Length(-1);
    b.DefaultState("Run");
    ControllerPtr controller = b.Build();

    ASSERT_EQ(controller->parameters().size(), 1u);
    EXPECT_EQ(controller->parameters()[0].defaultValue.integer, 3);
    ASSERT_EQ(controller->states().size(), 3u);
    EXPECT_EQ(controller->states()[controller->defaultState()].name, "Run");
    EXPECT_FLOAT_EQ(controller->states()[controller->FindState("Idle")].length, 2.0f) << "the clip's";
    EXPECT_FLOAT_EQ(controller->states()[controller->FindState("Run")].length, 0.5f) << "the first Run";
    EXPECT_FLOAT_EQ(controller->states()[controller->FindState("Broken")].length, 0.75f);
    EXPECT_EQ(log.Lines().size(), 3u);  // the second jump, the second Run, Broken's length

    // Cleared so that the check below can only match a line from the second builder.
    log.Clear();
    AnimatorControllerBuilder unknownDefault("other");
    unknownDefault.State("First");
    unknownDefault.DefaultState("Missing");
    // An unknown default falls back to index 0, here "First".
    EXPECT_EQ(unknownDefault.Build()->defaultState(), 0);
    EXPECT_TRUE(log.Contains("default state 'Missing'"));
}

// Build still returns a controller when there are no states. Triggers, Play and frames must then
// pass without effect, and the current state's name is empty.
TEST(AnimatorControllerBuild, ControllerWithoutStatesLeavesTheAnimatorStill) {
    World world;
    Log::Capture log;
    Model m = MakeModel(AnimatorControllerBuilder("empty").Trigger("go").Build());
    EXPECT_TRUE(log.Contains("has no states"));
    m.animator->SetTrigger("go");
    m.animator->Play("Run", 0, 0);
    Frames(world, 3);
    EXPECT_EQ(m.animator->GetCurrentAnimatorStateInfo(0).name, "");
}

TEST(AnimatorControllerBuild, ClipKeysAreSortedAndStrayTimesClamped) {
    Log::Capture log;
    // Keys are given at 0.5, 2 and 0 and end up at 0, 0.5 and 1, with heights 1, 5 and 9.
    ClipPtr clip = AnimationClipBuilder("c", 1.0f)
                       .Position("Hips", 0.5f, {0, 5, 0})
                       .Position("Hips", 2.0f, {0, 9, 0})  // past the end: moved to 1 s
                       .Position("Hips", 0.0f, {0, 1, 0})
                       .Event(0.8f, "Late")
                       .Event(1.5f, "Past")
                       .Event(0.2f, "")
                       .Build();
    ASSERT_EQ(clip->tracks().size(), 1u);
    const BoneTrack& hips = clip->tracks()[0];
    EXPECT_FLOAT_EQ(hips.position[0].time, 0.0f);
    EXPECT_FLOAT_EQ(hips.position[2].time, 1.0f);
    // Halfway between the keys at 0 (height 1) and 0.5 (height 5), so 3.
    EXPECT_FLOAT_EQ(hips.PositionAt(0.25f).y, 3.0f);
    EXPECT_FLOAT_EQ(hips.PositionAt(-1).y, 1.0f) << "before the first key";
    // Three events went in; the one without a name is dropped and the one at 1.5 is moved to the
    // end.
    ASSERT_EQ(clip->events().size(), 2u);
    EXPECT_EQ(clip->events()[0].method, "Late");
    EXPECT_FLOAT_EQ(clip->events()[1].normalizedTime, 1.0f);
    // One line each for the key at 2, the event at 1.5 and the nameless event.
    EXPECT_EQ(log.Lines().size(), 3u);

    log.Clear();
    // A clip of zero length is given 1 second instead.
    EXPECT_FLOAT_EQ(AnimationClipBuilder("zero", 0).Build()->length(), 1.0f);
    EXPECT_TRUE(log.Contains("length 0"));
}
