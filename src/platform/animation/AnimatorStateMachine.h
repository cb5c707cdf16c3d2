#pragma once
// The runtime side of one animator: parameter values, the current state and its normalised time.
// Knows nothing of components, so its rules (transitions, exit times, triggers) stand alone.
#include "platform/animation/AnimatorController.h"

#include <optional>

namespace engine {

// The stretch of normalised time one advance covered.
struct PlayWindow {
    double from = 0;
    double to = 0;
    bool includeFrom = false;  // the state had just been entered: an event exactly at `from` counts
};

class AnimatorStateMachine {
public:
    // Default state at time 0, parameters at their defaults. A null controller leaves no state.
    void Reset(const AnimatorController* controller);

    const AnimatorState* currentState() const;
    int stateIndex() const { return state_; }
    // Grows past 1: on a loop its integer part counts the loops done.
    double normalizedTime() const { return time_; }
    // Changes whenever a state is entered, so a caller can tell that its state was left.
    unsigned generation() const { return generation_; }

    void Enter(int state, double normalizedTime);
    // Takes the first transition whose conditions hold (any-state ones first) and consumes its
    // triggers. At most one per call, so two states that lead to each other cannot spin.
    bool TakeTransition();
    // Moves the playhead by `stateSeconds` (already scaled by every speed). Nothing moves, and no
    // window is returned, for a zero or negative step.
    std::optional<PlayWindow> Advance(double stateSeconds);

    AnimatorValue& value(int parameter) { return values_[parameter]; }
    const AnimatorValue& value(int parameter) const { return values_[parameter]; }

private:
    bool Holds(const AnimatorTransition& transition) const;
    bool Holds(const TransitionCondition& condition) const;
    bool ExitTimeReached(float exitTime) const;
    void Take(const AnimatorTransition& transition);

    const AnimatorController* controller_ = nullptr;
    std::vector<AnimatorValue> values_;
    int state_ = -1;
    double time_ = 0;
    double timeBeforeAdvance_ = 0;
    bool fresh_ = true;  // not advanced since it was entered
    unsigned generation_ = 0;
};

}  // namespace engine
