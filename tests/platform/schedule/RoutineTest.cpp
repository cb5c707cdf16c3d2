/*
 * Tests work that is spread over frames: coroutines run by a component, and delayed calls made
 * with Invoke. A started coroutine runs at once to its first co_await, and each world.Frame then
 * resumes those whose wait is over. The Stepper logs or counts every resume, so a test can state
 * how many frames a wait took. The Invoke tests use Recorder's Ping and the journal in the same
 * way. The two differ on deactivation, which ends a coroutine but leaves a pending Invoke in
 * place.
 */
#include "platform/scene/Recorder.h"

#include "platform/schedule/Coroutine.h"
#include "platform/time/Time.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
constexpr float kFrame = 0.02f;

class Stepper : public Cloneable<Stepper> {
public:
    std::vector<std::pair<std::string, float>> log;  // step, time
    // Passes through each kind of wait in turn and logs after each one, so the length of the log
    // tells how far the routine has come.
    Coroutine Steps(float seconds) {
        log.emplace_back("begin", Time::time);
        co_await WaitForSeconds(seconds);
        log.emplace_back("waited", Time::time);
        co_await NextFrame();
        log.emplace_back("next", Time::time);
        co_await WaitUntil([this] { return go; });
        log.emplace_back("until", Time::time);
    }
    Coroutine Forever() {
        for (;;) {
            // Counted before the wait, so ticks is one for the start plus one for each frame that
            // resumed the loop.
            ++ticks;
            co_await NextFrame();
        }
    }
    bool go = false;
    int ticks = 0;
};

class Routines : public ::testing::Test {
protected:
    World world;
    // Declared after world because the object is created into it, and members are initialised in
    // declaration order.
    Stepper* stepper = GameObject::Create("s")->AddComponent<Stepper>();
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(kFrame);
    }
};
}  // namespace

TEST_F(Routines, RunToFirstWaitThenWaitOnScaledTime) {
    // At half speed a 0.02 s frame adds 0.01 s, so the 0.1 s wait takes ten frames instead of
    // five.
    Time::timeScale = 0.5f;
    stepper->StartCoroutine(stepper->Steps(0.1f));
    ASSERT_EQ(stepper->log.size(), 1u);  // ran synchronously up to its first wait
    Frames(9);                           // 0.09 s of scaled time
    EXPECT_EQ(stepper->log.size(), 1u);
    Frames(1);
    ASSERT_EQ(stepper->log.size(), 2u);
    EXPECT_NEAR(stepper->log[1].second, 0.1f, 1e-4);
    Frames(1);
    EXPECT_EQ(stepper->log.size(), 3u);
    // The routine now sits in WaitUntil: frames alone do not move it on while go is false.
    Frames(3);
    EXPECT_EQ(stepper->log.size(), 3u);
    stepper->go = true;
    Frames(1);
    EXPECT_EQ(stepper->log.size(), 4u);
}

TEST_F(Routines, NextFrameNeverResumesInTheFrameItYielded) {
    stepper->StartCoroutine(stepper->Forever());
    EXPECT_EQ(stepper->ticks, 1);
    Frames(3);
    // One tick from the start itself and one for each of the three frames.
    EXPECT_EQ(stepper->ticks, 4);
}

TEST_F(Routines, StopByHandleAndOnDeactivation) {
    CoroutineHandle handle = stepper->StartCoroutine(stepper->Forever());
    Frames(2);
    stepper->StopCoroutine(handle);
    Frames(2);
    // One tick at the start and two from the frames before the stop; the two frames after it add
    // none.
    EXPECT_EQ(stepper->ticks, 3);
    stepper->StopCoroutine(handle);  // stopping a finished routine does nothing

    stepper->StartCoroutine(stepper->Forever());
    stepper->gameObject()->SetActive(false);
    stepper->gameObject()->SetActive(true);
    Frames(3);
    // The new routine ticked once when started, taking the count from 3 to 4. Switching the object
    // off and on within the same frame was enough to end it.
    EXPECT_EQ(stepper->ticks, 4);  // stopped for good, not paused

    stepper->gameObject()->SetActive(false);
    EXPECT_FALSE(stepper->StartCoroutine(stepper->Forever()));  // inactive objects start none
}

TEST_F(Routines, DestroyedOwnerEndsItsRoutines) {
    stepper->StartCoroutine(stepper->Forever());
    Destroy(stepper->gameObject());
    Frames(3);
    // The count falls to zero although the routine never finishes by itself, so a suspended
    // coroutine does not keep its owner alive.
    EXPECT_EQ(world.objectCount(), 0u);
}

TEST(Invoke, SurvivesDeactivationDiesWithDestruction) {
    World world;
    Journal journal;
    auto* a = GameObject::Create("a")->AddComponent<Recorder>(&journal, "a");
    auto* b = GameObject::Create("b")->AddComponent<Recorder>(&journal, "b");
    a->Invoke(&Recorder::Ping, 0.1f);
    b->Invoke(&Recorder::Ping, 0.1f);
    EXPECT_TRUE(a->IsInvoking(&Recorder::Ping));
    a->gameObject()->SetActive(false);
    Destroy(b->gameObject());
    // Four frames reach 0.08 s, before the 0.1 s delay is up. The fifth frame fires the call on a,
    // although its object is inactive; b is gone by then.
    for (int i = 0; i < 4; ++i) world.Frame(kFrame);
    EXPECT_TRUE(Only(journal, "Ping").empty());
    world.Frame(kFrame);
    EXPECT_EQ(Only(journal, "Ping"), std::vector<std::string>{"a.Ping"});
    EXPECT_FALSE(a->IsInvoking(&Recorder::Ping));
}

TEST(Invoke, FiresInDueOrderAndCanBeCancelled) {
    World world;
    Journal journal;
    auto* a = GameObject::Create("a")->AddComponent<Recorder>(&journal, "a");
    auto* b = GameObject::Create("b")->AddComponent<Recorder>(&journal, "b");
    b->Invoke(&Recorder::Ping, 0.04f);
    a->Invoke(&Recorder::Ping, 0.02f);
    a->Invoke(&Recorder::Ping, 0.06f);
    b->Invoke(&Recorder::Ping, 0.06f);
    // A single cancel drops both of b's pending calls, the one at 0.04 s and the one at 0.06 s.
    // Those of a, at 0.02 s and 0.06 s, use the same method but belong to another component, so
    // they still fire.
    b->CancelInvoke(&Recorder::Ping);
    for (int i = 0; i < 5; ++i) world.Frame(kFrame);
    EXPECT_EQ(Only(journal, "Ping"), (std::vector<std::string>{"a.Ping", "a.Ping"}));
}
