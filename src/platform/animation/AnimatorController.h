#pragma once
// An animator's state machine as data: parameters with defaults, states, transitions and a
// default state. Built by AnimatorControllerBuilder and immutable afterwards, so every animator
// of a model shares one. Names are resolved to indices at build time.
//
// Transitions are instant: the target state starts at once, without blending.
#include "platform/animation/AnimationClip.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AnimatorParameterType { Trigger, Int, Bool, Float };

// One value of any parameter type; the parameter's type says which member is meaningful.
struct AnimatorValue {
    bool boolean = false;  // bool, and a trigger's set flag
    int integer = 0;
    float real = 0;
};

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    AnimatorValue defaultValue;
};

enum class ConditionTest { TriggerSet, IsTrue, IsFalse, Equals, NotEqual, Greater, Less };

struct TransitionCondition {
    int parameter = 0;  // index into parameters()
    ConditionTest test = ConditionTest::TriggerSet;
    double threshold = 0;  // for the comparisons; an int parameter compares exactly
};

struct AnimatorTransition {
    static constexpr int kAnyState = -1;
    int from = kAnyState;  // state index, or kAnyState
    int to = 0;
    std::vector<TransitionCondition> conditions;  // all must hold
    // Normalised time the source state must have reached; on a loop below 1, within the current
    // loop (or a loop that just ended).
    std::optional<float> exitTime;
    bool allowSelf = false;  // an any-state transition may restart its own target
};

struct AnimatorState {
    std::string name;
    ClipPtr clip;         // may be empty: a timed state that poses nothing
    float length = 1;     // seconds at speed 1; the clip is stretched to fit
    bool loop = false;
    float speed = 1;
    std::vector<int> trackBones;  // clip track → index into bones()
};

class AnimatorController {
public:
    const std::string& name() const { return name_; }
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorState>& states() const { return states_; }
    int defaultState() const { return defaultState_; }  // -1 when there are no states
    // Any-state transitions come first, then the state's own, each in declaration order.
    const std::vector<AnimatorTransition>& anyStateTransitions() const { return anyState_; }
    const std::vector<AnimatorTransition>& TransitionsFrom(int state) const { return fromState_[state]; }
    // Every bone some clip keys, in first-use order.
    const std::vector<std::string>& bones() const { return bones_; }

    int FindState(std::string_view name) const;      // -1 when absent
    int FindParameter(std::string_view name) const;  // -1 when absent

private:
    friend class AnimatorControllerBuilder;
    std::string name_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorState> states_;
    int defaultState_ = -1;
    std::vector<AnimatorTransition> anyState_;
    std::vector<std::vector<AnimatorTransition>> fromState_;
    std::vector<std::string> bones_;
};

using ControllerPtr = std::shared_ptr<const AnimatorController>;

// "a trigger", "an int", ... for log lines.
const char* Describe(AnimatorParameterType type);

}  // namespace engine
