#pragma once
// Builds a shared, immutable controller in scene code:
//
//   AnimatorControllerBuilder runner("runner");
//   runner.Int("jump").Trigger("slide").Bool("hiden");
//   runner.State("Idle", idleClip).Loop();
//   runner.State("Run", runClip).Loop();
//   runner.State("Slide", slideClip).Speed(1.2f);
//   runner.Transition("Run", "Slide").OnTrigger("slide");
//   runner.Transition("Slide", "Run").ExitTime(1.0f);
//   runner.FromAnyState("Jump").WhenInt("jump", ConditionTest::Greater, 0);
//   ControllerPtr controller = runner.Build();
//
// The first state is the default unless DefaultState names another. Build() logs every fault
// and keeps the rest usable: a duplicate name keeps the first, a transition naming an unknown
// state or parameter (or of the wrong type, or with neither a condition nor an exit time, which
// would fire every frame) is dropped, a state given a length that is not positive keeps its clip's
// (or 1 s). A state with neither clip nor length lasts 1 s.
#include "platform/animation/AnimatorController.h"

namespace engine {

class AnimatorControllerBuilder {
public:
    class StateBuilder {
    public:
        StateBuilder& Loop(bool loop = true);
        StateBuilder& Speed(float speed);
        // Seconds at speed 1; without it the clip's length, or 1 s without a clip.
        StateBuilder& Length(float seconds);

    private:
        friend class AnimatorControllerBuilder;
        StateBuilder(AnimatorControllerBuilder& owner, size_t index) : owner_(owner), index_(index) {}
        AnimatorControllerBuilder& owner_;
        size_t index_;
    };

    class TransitionBuilder {
    public:
        TransitionBuilder& OnTrigger(std::string trigger);  // consumed when the transition fires
        TransitionBuilder& WhenBool(std::string parameter, bool value);
        // Equals, NotEqual, Greater or Less.
        TransitionBuilder& WhenInt(std::string parameter, ConditionTest test, int value);
        // Greater or Less.
        TransitionBuilder& WhenFloat(std::string parameter, ConditionTest test, float value);
        TransitionBuilder& ExitTime(float normalizedTime);
        // An any-state transition normally skips its target while that is current.
        TransitionBuilder& AllowSelf();

    private:
        friend class AnimatorControllerBuilder;
        TransitionBuilder(AnimatorControllerBuilder& owner, size_t index) : owner_(owner), index_(index) {}
        TransitionBuilder& Add(std::string parameter, AnimatorParameterType type, ConditionTest test,
                               double threshold);
        AnimatorControllerBuilder& owner_;
        size_t index_;
    };

    explicit AnimatorControllerBuilder(std::string name);

    AnimatorControllerBuilder& Trigger(std::string name);
    AnimatorControllerBuilder& Int(std::string name, int defaultValue = 0);
    AnimatorControllerBuilder& Bool(std::string name, bool defaultValue = false);
    AnimatorControllerBuilder& Float(std::string name, float defaultValue = 0);

    StateBuilder State(std::string name, ClipPtr clip = nullptr);
    AnimatorControllerBuilder& DefaultState(std::string name);

    TransitionBuilder Transition(std::string from, std::string to);
    TransitionBuilder FromAnyState(std::string to);

    ControllerPtr Build() const;

private:
    struct StateDraft {
        std::string name;
        ClipPtr clip;
        float length = 0;  // 0: the clip's
        bool loop = false;
        float speed = 1;
    };
    struct ConditionDraft {
        std::string parameter;
        AnimatorParameterType type;
        ConditionTest test;
        double threshold;
    };
    struct TransitionDraft {
        std::string from;  // empty: any state
        std::string to;
        std::vector<ConditionDraft> conditions{};
        std::optional<float> exitTime{};
        bool allowSelf = false;
    };

    AnimatorControllerBuilder& Parameter(std::string name, AnimatorParameterType type, AnimatorValue value);
    void BuildStates(AnimatorController& controller) const;
    std::optional<AnimatorTransition> Resolve(const AnimatorController& controller,
                                              const TransitionDraft& draft) const;

    std::string name_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<StateDraft> states_;
    std::string defaultState_;
    std::vector<TransitionDraft> transitions_;
};

}  // namespace engine
