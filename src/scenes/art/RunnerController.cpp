/*
 * Builds the one animator controller that all runners share. Each clip design from the two lists
 * becomes a state under its own name, and the transitions then refer to those names. Parameters
 * set by the runner code pick the jumps, the slide and the end of a climb from any state, while
 * finished moves fall back to Run by themselves.
 */
#include "scenes/art/RunnerController.h"

#include "platform/animation/AnimatorControllerBuilder.h"
#include "runners/RunnerAnimatorNames.h"
#include "scenes/art/RunnerClips.h"

#include <string>
#include <utility>

namespace Art {

namespace {

using engine::ConditionTest;
namespace State = RunnerAnimator::State;
namespace Parameter = RunnerAnimator::Parameter;

// Jump is a number because one parameter chooses among several clips. WallClimb, LongJump, Hurdle
// and RunFlag are declared but tested by no transition below.
void AddParameters(engine::AnimatorControllerBuilder& runner) {
    runner.Int(std::string(Parameter::Jump))
        .Trigger(std::string(Parameter::Slide))
        .Int(std::string(Parameter::WallClimb))
        .Trigger(std::string(Parameter::WallClimbEnd))
        .Trigger(std::string(Parameter::Hello))
        .Bool(std::string(Parameter::LongJump))
        .Bool(std::string(Parameter::Hurdle))
        .Bool(std::string(Parameter::RunFlag));
}

void AddTransitions(engine::AnimatorControllerBuilder& runner) {
    const std::string jump(Parameter::Jump);
    runner.Transition(std::string(State::Idle), std::string(State::Hello)).OnTrigger(std::string(Parameter::Hello));
    runner.Transition(std::string(State::Hello), std::string(State::Idle)).ExitTime(1.0f);
    // Exact values only: two any-state jumps that both held would hand the runner back and forth.
    const std::pair<int, std::string_view> kJumps[] = {
        {1, State::Jump}, {2, State::Vault}, {3, State::JumpDown}, {4, State::JumpFlip}, {5, State::JumpDown}};
    // With jump at 4 only the JumpFlip transition holds. At 0 none does, which is what the clips'
    // early ResetJump relies on.
    for (const auto& [value, state] : kJumps) {
        runner.FromAnyState(std::string(state)).WhenInt(jump, ConditionTest::Equals, value);
    }
    runner.FromAnyState(std::string(State::Slide)).OnTrigger(std::string(Parameter::Slide));
    runner.FromAnyState(std::string(State::WallClimbingEnd)).OnTrigger(std::string(Parameter::WallClimbEnd));
    // An exit time of 1 is the end of the clip. The jumps are left out on purpose, since they must
    // hold their landing pose for as long as the fall lasts.
    for (std::string_view finished : {State::Slide, State::LandRoll, State::WallClimbingEnd}) {
        runner.Transition(std::string(finished), std::string(State::Run)).ExitTime(1.0f);
    }
}

}  // namespace

// The lambda runs on the first call only, and the static pointer keeps the controller for later
// calls.
engine::ControllerPtr RunnerController() {
    static const engine::ControllerPtr controller = [] {
        engine::AnimatorControllerBuilder runner("runner");
        AddParameters(runner);
        for (const auto& designs : {StandingClipDesigns(), ParkourClipDesigns()}) {
            for (const ClipDesign& design : designs) {
                runner.State(std::string(design.name), BuildClip(design)).Loop(design.loop);
            }
        }
        runner.DefaultState(std::string(State::Idle));
        AddTransitions(runner);
        return runner.Build();
    }();
    return controller;
}

}  // namespace Art
