/*
 * Checks what an animator reports about its current state and how that state moves as a world is
 * stepped. Most tests share one controller: they call Play or a setter, run frames of 0.125 s,
 * then read the state info back. Only frames advance the normalised time, so a read straight after
 * Play shows the start time that Play chose. The tests of bad calls also capture the log, because
 * a refused call shows itself there and by leaving the state alone.
 */
#include "AnimatorTestKit.h"

#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;
using namespace animtest;

namespace {

// Idle is added first, and a new animator starts in the first state added. Tests that read the
// state before any Play rely on that, so keep Idle at the top.
ControllerPtr RunnerController() {
    AnimatorControllerBuilder b("runner");
    b.Int("jump").Trigger("slide").Bool("hiden").Float("pace", 0.5f);
    b.State("Idle", AnimationClipBuilder("Idle_clip", 2.0f).Build()).Loop();
    b.State("Run", AnimationClipBuilder("Run_clip", 1.0f).Build()).Loop();
    b.State("Win", AnimationClipBuilder("Win_clip", 1.0f).Build());
    // A length without a clip: the state can be played, but its clip name is empty and its clip
    // pointer null.
    b.State("Wait").Length(0.5f);
    return b.Build();
}

}  // namespace

TEST(AnimatorState, ReportsNameTimeLengthLoopAndClip) {
    World world;
    Model m = MakeModel(RunnerController());
    // No frame has run yet: the start state is current as soon as the model is made.
    AnimatorStateInfo idle = m.animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(idle.IsName("Idle"));
    EXPECT_FALSE(idle.IsName("Run"));
    EXPECT_FLOAT_EQ(idle.length, 2.0f);
    EXPECT_TRUE(idle.loop);
    EXPECT_EQ(m.animator->GetCurrentClipName(), "Idle_clip");

    m.animator->Play("Run", 0, 0);
    Frames(world, 20);  // 2.5 loops of a 1 s loop: the integer part counts them
    AnimatorStateInfo run = m.animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(run.name, "Run");
    EXPECT_FLOAT_EQ(run.normalizedTime, 2.5f);
    EXPECT_EQ(m.animator->GetCurrentClipName(), "Run_clip");

    m.animator->Play("Win", 0, 0);
    // 12 frames of 0.125 s are 1.5 s, or 1.5 lengths of the 1 s clip. The time is not held at 1
    // although Win does not loop.
    Frames(world, 12);
    EXPECT_FLOAT_EQ(m.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.5f) << "a one-shot goes on counting";

    m.animator->Play("Wait", 0, 0);
    EXPECT_EQ(m.animator->GetCurrentClipName(), "");
    EXPECT_EQ(m.animator->currentClip(), nullptr);
}

// A start time of 0 or more is taken as given. A negative one keeps the playhead if the named
// state is already current, and otherwise starts the state at 0.
TEST(AnimatorState, PlayFromCurrentKeepsTheTimeOfTheSameStateOnly) {
    World world;
    Model m = MakeModel(RunnerController());
    m.animator->Play("Run", 0, 0);
    // Moves the playhead to 0.25, away from 0, so that keeping the time and restarting give
    // different results.
    Frames(world, 2);
    const auto time = [&] { return m.animator->GetCurrentAnimatorStateInfo(0).normalizedTime; };
    ASSERT_FLOAT_EQ(time(), 0.25f);

    m.animator->Play("Run");  // default time: from current
    EXPECT_FLOAT_EQ(time(), 0.25f);
    m.animator->Play("Run", 0, -1);  // a negative time means the same
    EXPECT_FLOAT_EQ(time(), 0.25f);
    // Layer -1 is accepted and reaches the only layer. The explicit time 0 restarts the state,
    // unlike a time of -1.
    m.animator->Play("Run", -1, 0);
    EXPECT_FLOAT_EQ(time(), 0.0f);
    m.animator->Play("Run", 0, 0.75f);
    EXPECT_FLOAT_EQ(time(), 0.75f);
    m.animator->Play("Idle", 0, -1);  // another state starts at 0
    EXPECT_TRUE(m.animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    // The playhead stood at 0.75 in Run, so 0 here shows that time is not carried from one state
    // to another.
    EXPECT_FLOAT_EQ(time(), 0.0f);
}

TEST(AnimatorState, SpeedsMultiply) {
    World world;
    AnimatorControllerBuilder b("speeds");
    b.State("Half").Length(1.0f).Speed(0.5f).Loop();
    Model m = MakeModel(b.Build());
    m.animator->SetSpeed(3);
    Frames(world, 8);
    EXPECT_FLOAT_EQ(m.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.5f);
    // The info gives the state's own 0.5, not the product with the animator's 3.
    EXPECT_FLOAT_EQ(m.animator->GetCurrentAnimatorStateInfo(0).speed, 0.5f);
}

TEST(AnimatorState, ParametersReadBackAndRestartWithTheAnimator) {
    World world;
    Model m = MakeModel(RunnerController());
    EXPECT_FLOAT_EQ(m.animator->GetFloat("pace"), 0.5f);  // declared default
    m.animator->SetInteger("jump", 4);
    m.animator->SetBool("hiden", true);
    m.animator->SetFloat("pace", 2);
    m.animator->Play("Run", 0, 0);
    Frames(world, 3);
    EXPECT_EQ(m.animator->GetInteger("jump"), 4);
    EXPECT_TRUE(m.animator->GetBool("hiden"));
    EXPECT_FLOAT_EQ(m.animator->GetFloat("pace"), 2);

    // Shown again (a pooled pickup): default state, default values.
    m.object->SetActive(false);
    Frames(world, 1);
    m.object->SetActive(true);
    // Read before another frame runs, so the reset must happen in the activation itself and not
    // wait for an animation step.
    EXPECT_TRUE(m.animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_EQ(m.animator->GetInteger("jump"), 0);
    EXPECT_FALSE(m.animator->GetBool("hiden"));

    // Disabled, it stands still.
    m.animator->SetEnabled(false);
    m.animator->SetEnabled(true);
    // Left disabled after a round trip. Had the four frames below counted, Idle would stand at 0.5
    // s of its 2 s clip, a normalised time of 0.25.
    m.animator->SetEnabled(false);
    Frames(world, 4);
    EXPECT_FLOAT_EQ(m.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0);
}

TEST(AnimatorState, BadNamesLogOnceAndChangeNothing) {
    World world;
    Log::Capture log;
    Model m = MakeModel(RunnerController());
    // Run at 0.5 is not the start state, so a bad call that fell back to Idle would be noticed.
    m.animator->Play("Run", 0, 0.5f);
    struct Case {
        const char* label;
        std::function<void(Animator&)> call;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"unknown state", [](Animator& a) { a.Play("Flying", 0, 0); }, "no state 'Flying'"},
        {"second layer", [](Animator& a) { a.Play("Idle", 1, 0); }, "layer 1"},
        {"unknown parameter", [](Animator& a) { a.SetInteger("jumpp", 1); }, "no parameter 'jumpp'"},
        {"wrong type", [](Animator& a) { a.SetBool("jump", true); }, "'jump' is an int"},
        {"trigger as bool", [](Animator& a) { a.SetBool("slide", true); }, "'slide' is a trigger"},
        {"read unknown", [](Animator& a) { EXPECT_EQ(a.GetInteger("nope"), 0); }, "no parameter 'nope'"},
        {"negative speed", [](Animator& a) { a.SetSpeed(-2); }, "speed -2"},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so the count below covers this case's calls alone.
        log.Clear();
        // Three identical calls must give one line, since game code may repeat a bad call every
        // frame.
        for (int i = 0; i < 3; ++i) c.call(*m.animator);
        EXPECT_EQ(log.Lines().size(), 1u) << c.label;
        EXPECT_TRUE(log.Contains(c.logged)) << c.label << ": " << (log.Lines().empty() ? "" : log.Lines()[0]);
        EXPECT_TRUE(m.animator->GetCurrentAnimatorStateInfo(0).IsName("Run")) << c.label;
    }
    // Neither the misspelt SetInteger nor the SetBool on an int has touched the real parameter.
    EXPECT_EQ(m.animator->GetInteger("jump"), 0);
    EXPECT_EQ(m.animator->GetCurrentAnimatorStateInfo(1).name, "");
}

// Without a controller, setters, Play and frames are all accepted, names read back empty, and the
// log says why.
TEST(AnimatorState, WithoutControllerEverythingIsInert) {
    World world;
    Log::Capture log;
    auto* animator = GameObject::Create("bare")->AddComponent<Animator>();
    animator->SetTrigger("hello");
    animator->Play("Run", 0, 0);
    Frames(world, 3);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "");
    EXPECT_EQ(animator->GetCurrentClipName(), "");
    EXPECT_TRUE(log.Contains("has no controller"));
}

TEST(AnimatorState, CloneStartsAfreshWithTheSameControllerAndSpeed) {
    World world;
    GameObject* original = GameObject::CreateTemplate("ghost");
    auto* animator = original->AddComponent<Animator>(RunnerController());
    // Speed 0 stops frames from moving the playhead, while Play can still place it. That lets the
    // copy below hold a pose at 0.4 through five frames.
    animator->SetSpeed(0);
    GameObject* copy = Instantiate(original);
    auto* copied = copy->GetComponent<Animator>();
    EXPECT_EQ(copied->controller(), animator->controller());
    EXPECT_FLOAT_EQ(copied->speed(), 0);
    copied->Play("Run", 0, 0.4f);  // the ghost's pose: frozen at a runner's time
    Frames(world, 5);
    EXPECT_FLOAT_EQ(copied->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f);
}
