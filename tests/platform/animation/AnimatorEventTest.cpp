/*
 * Checks when animation events fire as the playhead moves, and what happens when a handler changes
 * the animator in the middle of a step. Models play short clips in fixed frames of 0.125 s, and a
 * journal on each model records the events it receives and when. Clips last 1 s, so seconds, loops
 * and normalised time can be read as the same number. An event belongs to the step that covers its
 * time, and the start of play counts as part of the first moving step.
 */
#include "AnimatorTestKit.h"

#include "platform/log/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace engine;
using namespace animtest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// With a single state there is no transition to interfere, and the playhead depends only on the
// clip, the looping and the speeds.
ControllerPtr OneState(ClipPtr clip, bool loop, float stateSpeed = 1) {
    AnimatorControllerBuilder b("one");
    b.State("S", std::move(clip)).Loop(loop).Speed(stateSpeed);
    return b.Build();
}

}  // namespace

TEST(AnimatorEvents, FireOnceEachWhenThePlayheadPassesTheirTimes) {
    World world;
    Model m = MakeModel(OneState(EventClip("c", {{0.0f, "Start"}, {0.3f, "Mid"}, {0.5f, "Half"}, {1.0f, "End"}}),
                                 false));
    Frames(world, 20);  // 2.5 s of a 1 s one-shot
    ASSERT_THAT(m.journal->Names(), ElementsAre("Start", "Mid", "Half", "End"));
    // Each on the frame whose step covers it: (0, 0.125], ..., an event on a step's end in that step.
    EXPECT_FLOAT_EQ(m.journal->entries[0].time, 0.125f);
    // 0.3 lies in the step from 0.25 to 0.375, and the recorded time is the step's end.
    EXPECT_FLOAT_EQ(m.journal->entries[1].time, 0.375f);
    EXPECT_FLOAT_EQ(m.journal->entries[2].time, 0.5f);
    EXPECT_FLOAT_EQ(m.journal->entries[3].time, 1.0f);
}

TEST(AnimatorEvents, LoopFiresEveryLoopAcrossTheWrap) {
    World world;
    // Late sits at 0.95, between frame ends at 0.875 and 1, so it shares a step with the end of
    // the loop.
    Model m = MakeModel(OneState(EventClip("c", {{0.0f, "Zero"}, {0.95f, "Late"}}), true));
    Frames(world, 20);  // to 2.5: Zero at 0, 1, 2; Late at 0.95, 1.95
    EXPECT_THAT(m.journal->Names(), ElementsAre("Zero", "Late", "Zero", "Late", "Zero"));

    // A step across the loop's end fires the end of one loop and the start of the next, in that order.
    m.journal->entries.clear();
    // Play places the playhead at 0.9, so the next step covers both 0.95 and the wrap at 1.
    m.animator->Play("S", 0, 0.9f);
    world.Frame(0.2f);  // 0.9 → 1.1
    EXPECT_THAT(m.journal->Names(), ElementsAre("Late", "Zero"));
}

// At speed 10 one frame moves 0.125 × 10 = 1.25 loops. The playhead meets A at 0.25 and again at
// 1.25, yet A fires once.
TEST(AnimatorEvents, StepLongerThanALoopFiresEachEventOnce) {
    World world;
    Model m = MakeModel(OneState(EventClip("c", {{0.25f, "A"}, {0.75f, "B"}}), true, 10));
    world.Frame(kStep);  // 1.25 loops
    EXPECT_THAT(m.journal->Names(), ElementsAre("A", "B"));
}

// Stops one model by the animator's speed and the other by the state's. Neither may fire the event
// at time 0, although the playhead stands on it.
TEST(AnimatorEvents, NoneAtSpeedZeroAndEntryEventWaitsForMotion) {
    World world;
    ClipPtr clip = EventClip("c", {{0.0f, "Start"}, {0.5f, "Half"}});
    Model paused = MakeModel(OneState(clip, true), "animator speed 0");
    paused.animator->SetSpeed(0);
    Model frozen = MakeModel(OneState(clip, true, 0), "state speed 0");
    Frames(world, 10);
    EXPECT_THAT(paused.journal->Names(), IsEmpty());
    EXPECT_THAT(frozen.journal->Names(), IsEmpty());
    EXPECT_FLOAT_EQ(paused.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0);

    paused.animator->SetSpeed(1);
    Frames(world, 1);
    // The first moving step, from 0 to 0.125, delivers the waiting entry event; Half at 0.5 is
    // still ahead.
    EXPECT_THAT(paused.journal->Names(), ElementsAre("Start"));
}

// The starting point is inclusive, so the event at exactly 0.5 fires. Twelve frames are 1.5 s,
// enough to reach the end, and without looping the playhead never returns to Early.
TEST(AnimatorEvents, PlayFromATimeSkipsEarlierEventsAndCountsOneAtThatTime) {
    World world;
    Model m = MakeModel(OneState(EventClip("c", {{0.25f, "Early"}, {0.5f, "AtStart"}, {0.75f, "Later"}}), false));
    m.animator->Play("S", 0, 0.5f);
    Frames(world, 12);
    EXPECT_THAT(m.journal->Names(), ElementsAre("AtStart", "Later"));
}

TEST(AnimatorEvents, HandlersAndReceiversBothGetTheEvent) {
    World world;
    Model m = MakeModel(OneState(EventClip("c", {{0.1f, "Step"}}), false));
    int handled = 0;
    m.animator->AddEventHandler("Step", [&] { ++handled; });
    // Adding 100 makes a wrongly called handler show up in the total, which would be 101 instead
    // of 1.
    m.animator->AddEventHandler("Other", [&] { handled += 100; });
    Frames(world, 1);
    EXPECT_EQ(handled, 1);
    EXPECT_THAT(m.journal->Names(), ElementsAre("Step"));
}

// The listener passed as owner ties the handler's life to that object, not to the animator, which
// goes on playing.
TEST(AnimatorEvents, HandlerOfAGoneOwnerFallsSilent) {
    World world;
    Model m = MakeModel(OneState(EventClip("c", {{0.1f, "Step"}}), true));
    GameObject* listener = GameObject::Create("listener");
    int handled = 0;
    m.animator->AddEventHandler("Step", [&] { ++handled; }, listener);
    // Eight frames are one full loop, so the event at 0.1 comes up once.
    Frames(world, 8);
    EXPECT_EQ(handled, 1);
    Destroy(listener);
    world.Frame(0);  // the end of frame frees it; a still frame fires nothing
    Frames(world, 8);
    // The second loop passed 0.1 again, so an unchanged count means the handler was no longer
    // called.
    EXPECT_EQ(handled, 1);
}

TEST(AnimatorEvents, EventNobodyTakesLogsOnce) {
    World world;
    Log::Capture log;
    Model m = MakeModel(OneState(EventClip("c", {{0.5f, "Nobody"}, {0.75f, "Known"}}), true));
    // The journal now accepts only this name, which leaves "Nobody" without a receiver or a
    // handler.
    m.journal->knows = {"Known"};
    Frames(world, 40);  // five loops
    // Counts only the lines naming the event, so other log output does not matter. It was passed
    // five times but may be reported once.
    EXPECT_EQ(std::count_if(log.Lines().begin(), log.Lines().end(),
                            [](const std::string& l) { return l.find("Nobody") != std::string::npos; }),
              1);
    EXPECT_EQ(m.journal->entries.size(), 5u);
}

// Both of A's events fall in the first step, 0 to 0.125. Once the first one calls Play, the second
// belongs to a state that is no longer current and must not fire.
TEST(AnimatorEvents, PlayFromAnEventDropsTheRestOfTheOldStatesEvents) {
    World world;
    AnimatorControllerBuilder b("switch");
    b.State("A", EventClip("a", {{0.1f, "Switch"}, {0.11f, "AfterSwitch"}})).Loop();
    b.State("B", EventClip("b", {{0.0f, "BStart"}})).Loop();
    Model m = MakeModel(b.Build());
    m.journal->onEvent = [&](std::string_view name) {
        if (name == "Switch") m.animator->Play("B", -1, 0);
    };
    Frames(world, 1);
    // B is already current, but its event at 0 waits for B's first own step in the next frame.
    EXPECT_THAT(m.journal->Names(), ElementsAre("Switch"));
    EXPECT_TRUE(m.animator->GetCurrentAnimatorStateInfo(0).IsName("B"));
    Frames(world, 1);
    EXPECT_THAT(m.journal->Names(), ElementsAre("Switch", "BStart"));
}

// Both events fall in one step, so the animator is switched off or its object destroyed while a
// second event is still due.
TEST(AnimatorEvents, DisablingOrDestroyingFromAnEventIsSafe) {
    World world;
    // Both models share this controller, so whatever one does to itself must not depend on the
    // other.
    ControllerPtr controller = OneState(EventClip("c", {{0.1f, "First"}, {0.11f, "Second"}}), false);
    Model disabled = MakeModel(controller, "disabled");
    disabled.journal->onEvent = [&](std::string_view) { disabled.animator->SetEnabled(false); };
    Model destroyed = MakeModel(controller, "destroyed");
    destroyed.journal->onEvent = [&](std::string_view name) {
        if (name == "First") Destroy(destroyed.object);
    };
    // Taken before the frame runs, because the raw pointer could not tell whether the object is
    // gone.
    Ref<GameObject> destroyedRef(destroyed.object);

    Frames(world, 1);
    EXPECT_THAT(disabled.journal->Names(), ElementsAre("First"));
    // The object is gone by the end of the same frame in which its event asked for it.
    EXPECT_FALSE(destroyedRef);
    Frames(world, 10);
    // Ten more frames bring no late delivery: the second event is dropped, not postponed.
    EXPECT_THAT(disabled.journal->Names(), ElementsAre("First"));
}
