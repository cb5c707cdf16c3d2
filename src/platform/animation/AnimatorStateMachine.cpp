/*
 * Holds the playing state, the playhead and the parameter values of one animator. Time is
 * normalised, so 1 is one full pass of the state, and it keeps growing on loops. The caller asks
 * for a transition first and then advances; exit times are therefore judged against the previous
 * advance, which is why the time before it is remembered.
 */
#include "platform/animation/AnimatorStateMachine.h"

#include <cmath>

namespace engine {

void AnimatorStateMachine::Reset(const AnimatorController* controller) {
    controller_ = controller;
    values_.clear();
    state_ = -1;
    ++generation_;
    if (!controller_) return;
    // Pushed in declaration order, so an index from FindParameter addresses both the definition
    // and its value.
    for (const AnimatorParameter& parameter : controller_->parameters()) values_.push_back(parameter.defaultValue);
    if (controller_->defaultState() >= 0) Enter(controller_->defaultState(), 0);
}

const AnimatorState* AnimatorStateMachine::currentState() const {
    return state_ >= 0 ? &controller_->states()[state_] : nullptr;
}

void AnimatorStateMachine::Enter(int state, double normalizedTime) {
    state_ = state;
    // Both times are set so that a state just entered does not look as if it had finished a loop.
    time_ = timeBeforeAdvance_ = normalizedTime;
    fresh_ = true;
    ++generation_;
}

bool AnimatorStateMachine::Holds(const TransitionCondition& condition) const {
    const AnimatorValue& value = values_[condition.parameter];
    const bool isInt = controller_->parameters()[condition.parameter].type == AnimatorParameterType::Int;
    const double number = isInt ? value.integer : value.real;
    switch (condition.test) {
        case ConditionTest::TriggerSet:
        case ConditionTest::IsTrue: return value.boolean;
        case ConditionTest::IsFalse: return !value.boolean;
        case ConditionTest::Equals: return number == condition.threshold;
        case ConditionTest::NotEqual: return number != condition.threshold;
        case ConditionTest::Greater: return number > condition.threshold;
        case ConditionTest::Less: return number < condition.threshold;
    }
    return false;
}

bool AnimatorStateMachine::ExitTimeReached(float exitTime) const {
    // Without a loop, or from 1 upwards, the total time counts: an exit time of 2 on a loop waits
    // for two full passes.
    if (!currentState()->loop || exitTime >= 1) return time_ >= exitTime;
    // A loop passes the exit time once per loop; a loop that ended since the last advance passed it too.
    return time_ - std::floor(time_) >= exitTime || std::floor(time_) > std::floor(timeBeforeAdvance_);
}

bool AnimatorStateMachine::Holds(const AnimatorTransition& transition) const {
    if (transition.exitTime && !ExitTimeReached(*transition.exitTime)) return false;
    for (const TransitionCondition& condition : transition.conditions) {
        if (!Holds(condition)) return false;
    }
    return true;
}

void AnimatorStateMachine::Take(const AnimatorTransition& transition) {
    for (const TransitionCondition& condition : transition.conditions) {
        // Only the transition taken clears its triggers. One still waiting for its exit time
        // leaves them set for a later frame.
        if (condition.test == ConditionTest::TriggerSet) values_[condition.parameter].boolean = false;
    }
    Enter(transition.to, 0);
}

bool AnimatorStateMachine::TakeTransition() {
    if (state_ < 0) return false;
    for (const AnimatorTransition& transition : controller_->anyStateTransitions()) {
        // Without the self check, an any-state transition on a bool that stays true would restart
        // its target every frame.
        if ((transition.to != state_ || transition.allowSelf) && Holds(transition)) {
            Take(transition);
            // At most one transition is taken per call, so a chain of them needs one call for each
            // step.
            return true;
        }
    }
    for (const AnimatorTransition& transition : controller_->TransitionsFrom(state_)) {
        if (Holds(transition)) {
            Take(transition);
            return true;
        }
    }
    return false;
}

std::optional<PlayWindow> AnimatorStateMachine::Advance(double stateSeconds) {
    // When nothing moves, fresh_ stays set, so the events at the entry time wait for the first
    // real step.
    if (state_ < 0 || !(stateSeconds > 0)) return std::nullopt;
    // At time 0.9 in a 2 s state, 0.5 s adds 0.25 and the window runs from 0.9 to 1.15. The end is
    // not wrapped or clamped here.
    PlayWindow window{time_, time_ + stateSeconds / currentState()->length, fresh_};
    timeBeforeAdvance_ = time_;
    time_ = window.to;
    fresh_ = false;
    return window;
}

}  // namespace engine
