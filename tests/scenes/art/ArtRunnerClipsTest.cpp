/*
 * Tests the runner's animator controller, first as data and then in motion. The data tests compare
 * state names, parameter types, bone tracks and event lists with what the runner code relies on.
 * The fixture builds a model in a world and puts an EventLog on it. Each test then plays a state
 * or sets a parameter and steps frames, during which the animator calls the log. The log records
 * the event and may clear a parameter, which in turn steers the next transition.
 */
#include "platform/animation/AnimationEventReceiver.h"
#include "platform/log/Log.h"
#include "platform/scene/World.h"
#include "runners/RunnerAnimatorNames.h"
#include "scenes/art/RunnerController.h"
#include "scenes/art/RunnerRig.h"
#include "scenes/art/RunnerSkeleton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using engine::AnimatorParameterType;
using engine::Vector3;
namespace State = RunnerAnimator::State;
namespace Parameter = RunnerAnimator::Parameter;
namespace Event = RunnerAnimator::Event;

namespace {

// One step of simulated time; the tests advance by this fixed amount and never by the clock.
constexpr float kFrame = 1 / 60.0f;

// Stands in for the runner's event component: notes the events and answers the two resets the
// way the runner does, so the controller's transitions see what they would in the game.
class EventLog : public engine::Cloneable<EventLog>, public engine::AnimationEventReceiver {
public:
    // Kept in order of arrival with repeats, so Count can tell a clip that played once from one
    // that looped.
    std::vector<std::string> events;
    // World position of the first bone under Skeleton at the moment of ChangeNewPosition. It has
    // to be caught then, because the bone is back at zero by the time the top-out test looks.
    Vector3 motionAtNewPosition;

    // Jump and WallClimb are integers, which keep their value until somebody writes 0. Without
    // these two resets the request would still stand after the move had begun.
    bool OnAnimationEvent(std::string_view name) override {
        events.emplace_back(name);
        auto* animator = GetComponent<engine::Animator>();
        if (name == Event::ResetJump) animator->SetInteger(Parameter::Jump, 0);
        if (name == Event::ResetWallClimb) animator->SetInteger(Parameter::WallClimb, 0);
        if (name == Event::ChangeNewPosition) {
            motionAtNewPosition = transform()->Find("Skeleton")->GetChild(0)->position();
        }
        return true;
    }
    int Count(std::string_view name) const { return static_cast<int>(std::count(events.begin(), events.end(), name)); }
};

class ArtRunnerClips : public ::testing::Test {
protected:
    // The world is declared before the model, so it already exists when this body creates objects.
    // The log goes on the object that holds the Animator, since OnAnimationEvent looks for it
    // there. The single frame lets the animator enter its default state before a test begins.
    ArtRunnerClips() {
        built = Art::BuildRunnerModel(engine::GameObject::Create("Runner")->transform(), Art::PlayerLook());
        events = built.model->AddComponent<EventLog>();
        world.Frame(kFrame);
    }
    // Steps whole frames until the time is used up, so 0.6 seconds is about 36 frames. Small steps
    // let events and transitions happen in turn as they do in play.
    void RunFor(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) world.Frame(kFrame);
    }
    bool In(std::string_view state) const { return built.animator->GetCurrentAnimatorStateInfo(0).IsName(state); }
    // Offset of the first bone from Skeleton; zero means the clip is not carrying the body away
    // from the root.
    engine::Vector3 Motion() const { return built.model->transform()->Find("Skeleton")->GetChild(0)->localPosition(); }

    engine::Log::Capture log;
    engine::World world;
    Art::RunnerModel built;
    EventLog* events = nullptr;
};

const engine::AnimationClip& ClipOf(std::string_view state) {
    const engine::AnimatorController& controller = *Art::RunnerController();
    const int index = controller.FindState(state);
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value. An unknown state gives a negative index, which the max below turns into 0,
    // so the test reports the name and carries on with the first state's clip.
    EXPECT_GE(index, 0) << state;
    return *controller.states().at(static_cast<size_t>(std::max(index, 0))).clip;
}

}  // namespace

TEST(ArtRunnerController, HasTheStatesAndParametersTheRunnerCodeUses) {
    const engine::AnimatorController& controller = *Art::RunnerController();
    for (std::string_view state :
         {State::Idle, State::ShopIdle, State::Hello, State::IdleRunMode, State::IdleChaseMode, State::Run,
          State::WallClimbing, State::WallClimbingEnd, State::Jump, State::Vault, State::JumpDown, State::JumpFlip,
          State::LandRoll, State::Slide, State::Win, State::Lose, State::Die}) {
        EXPECT_GE(controller.FindState(state), 0) << state;
    }
    EXPECT_EQ(controller.states().at(static_cast<size_t>(controller.defaultState())).name, State::Idle);
    const std::pair<std::string_view, AnimatorParameterType> parameters[] = {
        {Parameter::Jump, AnimatorParameterType::Int},         {Parameter::Slide, AnimatorParameterType::Trigger},
        {Parameter::WallClimb, AnimatorParameterType::Int},    {Parameter::WallClimbEnd, AnimatorParameterType::Trigger},
        {Parameter::Hello, AnimatorParameterType::Trigger},    {Parameter::LongJump, AnimatorParameterType::Bool},
        {Parameter::Hurdle, AnimatorParameterType::Bool},      {Parameter::RunFlag, AnimatorParameterType::Bool},
    };
    for (const auto& [name, type] : parameters) {
        const int index = controller.FindParameter(name);
        // Fatal, because the index is used as a subscript on the next line.
        ASSERT_GE(index, 0) << name;
        EXPECT_EQ(controller.parameters()[static_cast<size_t>(index)].type, type) << name;
    }
}

// A ghost copy plays the runner's current clip name as a state, and a clip that leaves a bone
// unkeyed leaves it in the last clip's pose.
TEST(ArtRunnerController, EveryStatePlaysAClipOfItsOwnNameThatTurnsEveryBoneOfTheRig) {
    std::set<std::string> rig;
    for (const Art::BoneDef& bone : Art::Bones()) rig.emplace(bone.name);
    for (const engine::AnimatorState& state : Art::RunnerController()->states()) {
        SCOPED_TRACE(state.name);
        ASSERT_TRUE(state.clip);
        EXPECT_EQ(state.clip->name(), state.name);
        std::set<std::string> turned;
        for (const engine::BoneTrack& track : state.clip->tracks()) {
            EXPECT_TRUE(rig.count(track.bone)) << track.bone << " is not a bone of the rig";
            // A track without rotation keys does not count as turning its bone, so a bone that is
            // only moved still fails the comparison below.
            if (!track.rotation.empty()) turned.insert(track.bone);
        }
        EXPECT_EQ(turned, rig);
    }
}

// Reads the events stored in the clips without playing them. Comparing whole vectors checks order
// and number too: Slide must hold EndAction and then DefaultRun, and an extra event fails as
// surely as an absent one.
TEST(ArtRunnerController, EveryActionClipSendsTheEventsItsFlowWaitsFor) {
    const struct {
        std::string_view state;
        std::vector<std::string_view> events;  // in the order they must come
    } kFlows[] = {
        {State::WallClimbing, {Event::ClimbStart, Event::ResetWallClimb}},
        {State::WallClimbingEnd, {Event::ChangeNewPosition, Event::ResetLeoTuong, Event::EndAction}},
        {State::Jump, {Event::ResetJump, Event::EndAction}},
        {State::Vault, {Event::ResetJump, Event::EndAction}},
        {State::JumpDown, {Event::ResetJump, Event::EndAction}},
        {State::JumpFlip, {Event::ResetJump, Event::EndAction}},
        {State::Slide, {Event::EndAction, Event::DefaultRun}},
        {State::LandRoll, {Event::DefaultRun}},
    };
    for (const auto& flow : kFlows) {
        SCOPED_TRACE(flow.state);
        std::vector<std::string_view> sent;
        for (const engine::AnimationEvent& event : ClipOf(flow.state).events()) sent.push_back(event.method);
        EXPECT_EQ(sent, flow.events);
    }
}

TEST_F(ArtRunnerClips, EachJumpValuePlaysItsJumpOnceThenHoldsItsLanding) {
    // Values 3 and 5 both lead to JumpDown; the other three have a state each.
    const std::pair<int, std::string_view> kJumps[] = {
        {1, State::Jump}, {2, State::Vault}, {3, State::JumpDown}, {4, State::JumpFlip}, {5, State::JumpDown}};
    for (const auto& [value, state] : kJumps) {
        SCOPED_TRACE(value);
        // The round before leaves the animator held in a landing, so each one starts again from
        // Run with an empty log. Otherwise the counts below would add up over the jumps.
        built.animator->Play(State::Run, 0, 0);
        events->events.clear();
        built.animator->SetInteger(Parameter::Jump, value);
        world.Frame(kFrame);
        EXPECT_TRUE(In(state));
        // Time for the clip to run out and stay on its last pose. A looping clip would send
        // ResetJump again and break the count of one.
        RunFor(1.5f);
        EXPECT_TRUE(In(state)) << "held until the runner lands";
        EXPECT_EQ(events->Count(Event::ResetJump), 1) << "played once";
        EXPECT_EQ(events->Count(Event::EndAction), 1);
    }
}

TEST_F(ArtRunnerClips, ASlideEndsTheActionAndRunsOn) {
    built.animator->Play(State::Run, 0, 0);
    built.animator->SetTrigger(Parameter::Slide);
    world.Frame(kFrame);
    EXPECT_TRUE(In(State::Slide));
    RunFor(1.0f);
    EXPECT_EQ(events->Count(Event::EndAction), 1);
    EXPECT_EQ(events->Count(Event::DefaultRun), 1);
    EXPECT_TRUE(In(State::Run));
}

// The top-out carries the body up and over the edge; when it hands that move to the runner root
// the body must still be there, and it must be back over the root once the root has it.
TEST_F(ArtRunnerClips, TheTopOutLiftsTheBodyOverTheEdgeAndHandsTheMoveToTheRoot) {
    built.animator->Play(State::WallClimbing, 0, 0);
    RunFor(0.3f);
    EXPECT_EQ(events->Count(Event::ClimbStart), 1);
    built.animator->SetTrigger(Parameter::WallClimbEnd);
    world.Frame(kFrame);
    EXPECT_TRUE(In(State::WallClimbingEnd));

    // Covers the rest of the top-out and the return to Run, so the checks below look back on the
    // whole move through what the log kept.
    RunFor(0.6f);
    ASSERT_EQ(events->Count(Event::ChangeNewPosition), 1);
    // The log does not move the runner's root, which stays at the origin, so this world position
    // is the distance the clip itself has carried the body.
    EXPECT_GT(events->motionAtNewPosition.y, 0.05f) << "up on the wall";
    EXPECT_GT(events->motionAtNewPosition.z, 0.05f) << "over its edge";
    const auto& sent = events->events;
    EXPECT_LT(std::find(sent.begin(), sent.end(), Event::ChangeNewPosition),
              std::find(sent.begin(), sent.end(), Event::ResetLeoTuong))
        << "the root catches up before the runner may move";
    EXPECT_EQ(events->Count(Event::EndAction), 1);
    EXPECT_TRUE(In(State::Run));
    // An exact comparison: once running, the bone must have no offset left, or the body would be
    // drawn beside its root.
    EXPECT_EQ(Motion(), Vector3::zero());
}

TEST_F(ArtRunnerClips, TheGreetingWavesOnceAndGoesBackToIdle) {
    // True without another step because the fixture has already run one frame.
    EXPECT_TRUE(In(State::Idle));
    built.animator->SetTrigger(Parameter::Hello);
    world.Frame(kFrame);
    EXPECT_TRUE(In(State::Hello));
    RunFor(1.8f);
    EXPECT_TRUE(In(State::Idle));
    // The message is only evaluated on failure, so front() is never called on an empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}
