/*
 * Collects states, parameters and transitions as drafts that refer to each other by name, then
 * turns them into a controller that uses indices. Apart from repeated parameters, which are
 * refused on declaration, nothing is checked until Build, so a transition may be declared before
 * the states and parameters it names. Build has to fill in parameters and states first, because
 * Resolve looks names up in the controller under construction.
 */
#include "platform/animation/AnimatorControllerBuilder.h"

#include "platform/log/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The typed When functions fix the parameter type but accept any ConditionTest, so WhenFloat with
// Equals compiles; this table is what rejects it. Ints allow equality tests, floats only Greater
// and Less.
bool TestFits(AnimatorParameterType type, ConditionTest test) {
    switch (type) {
        case AnimatorParameterType::Trigger: return test == ConditionTest::TriggerSet;
        case AnimatorParameterType::Bool: return test == ConditionTest::IsTrue || test == ConditionTest::IsFalse;
        case AnimatorParameterType::Int:
            return test == ConditionTest::Equals || test == ConditionTest::NotEqual || test == ConditionTest::Greater ||
                   test == ConditionTest::Less;
        case AnimatorParameterType::Float: return test == ConditionTest::Greater || test == ConditionTest::Less;
    }
    return false;
}

// Gives each bone name one index however many clips key it. With bones {hip, knee}, asking for
// knee returns 1 and asking for foot appends it and returns 2.
int BoneIndex(std::vector<std::string>& bones, const std::string& bone) {
    auto it = std::find(bones.begin(), bones.end(), bone);
    if (it != bones.end()) return static_cast<int>(it - bones.begin());
    bones.push_back(bone);
    return static_cast<int>(bones.size()) - 1;
}

}  // namespace

// ---- states and transitions ------------------------------------------------------------------

AnimatorControllerBuilder::StateBuilder& AnimatorControllerBuilder::StateBuilder::Loop(bool loop) {
    // The handle stores the builder and an index instead of a pointer to the draft, because adding
    // more states can reallocate the vector. Drafts are never removed, so the index stays valid;
    // the builder must outlive the handle.
    owner_.states_[index_].loop = loop;
    return *this;
}

AnimatorControllerBuilder::StateBuilder& AnimatorControllerBuilder::StateBuilder::Speed(float speed) {
    owner_.states_[index_].speed = speed;
    return *this;
}

AnimatorControllerBuilder::StateBuilder& AnimatorControllerBuilder::StateBuilder::Length(float seconds) {
    owner_.states_[index_].length = seconds;
    return *this;
}

AnimatorControllerBuilder::TransitionBuilder& AnimatorControllerBuilder::TransitionBuilder::Add(
    std::string parameter, AnimatorParameterType type, ConditionTest test, double threshold) {
    // The expected type is stored with the condition so that Resolve can compare it with the type
    // the parameter was declared with. Repeated calls add conditions, and all of them must hold.
    owner_.transitions_[index_].conditions.push_back({std::move(parameter), type, test, threshold});
    return *this;
}

AnimatorControllerBuilder::TransitionBuilder& AnimatorControllerBuilder::TransitionBuilder::OnTrigger(
    std::string trigger) {
    return Add(std::move(trigger), AnimatorParameterType::Trigger, ConditionTest::TriggerSet, 0);
}

AnimatorControllerBuilder::TransitionBuilder& AnimatorControllerBuilder::TransitionBuilder::WhenBool(
    std::string parameter, bool value) {
    const ConditionTest test = value ? ConditionTest::IsTrue : ConditionTest::IsFalse;
    return Add(std::move(parameter), AnimatorParameterType::Bool, test, 0);
}

AnimatorControllerBuilder::TransitionBuilder& AnimatorControllerBuilder::TransitionBuilder::WhenInt(
    std::string parameter, ConditionTest test, int value) {
    // The int widens to double without loss, so equality against an int parameter stays exact.
    return Add(std::move(parameter), AnimatorParameterType::Int, test, value);
}

AnimatorControllerBuilder::TransitionBuilder& AnimatorControllerBuilder::TransitionBuilder::WhenFloat(
    std::string parameter, ConditionTest test, float value) {
    return Add(std::move(parameter), AnimatorParameterType::Float, test, value);
}

AnimatorControllerBuilder::TransitionBuilder& AnimatorControllerBuilder::TransitionBuilder::ExitTime(
    float normalizedTime) {
    // Kept apart from the conditions, so a second call replaces the first time instead of adding
    // another requirement.
    owner_.transitions_[index_].exitTime = normalizedTime;
    return *this;
}

AnimatorControllerBuilder::TransitionBuilder& AnimatorControllerBuilder::TransitionBuilder::AllowSelf() {
    owner_.transitions_[index_].allowSelf = true;
    return *this;
}

// ---- the controller --------------------------------------------------------------------------

AnimatorControllerBuilder::AnimatorControllerBuilder(std::string name) : name_(std::move(name)) {}

AnimatorControllerBuilder& AnimatorControllerBuilder::Parameter(std::string name, AnimatorParameterType type,
                                                                AnimatorValue value) {
    auto same = [&](const AnimatorParameter& p) { return p.name == name; };
    // Checked here and not in Build, so the parameter list never holds two equal names and can be
    // copied into the controller as it is.
    if (std::any_of(parameters_.begin(), parameters_.end(), same)) {
        Log::Info("animator controller '{}': parameter '{}' declared twice; the first is kept", name_, name);
        return *this;
    }
    parameters_.push_back({std::move(name), type, value});
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Trigger(std::string name) {
    return Parameter(std::move(name), AnimatorParameterType::Trigger, {});
}
AnimatorControllerBuilder& AnimatorControllerBuilder::Int(std::string name, int defaultValue) {
    // Sets only the member that matches the type; the others keep their zero defaults.
    return Parameter(std::move(name), AnimatorParameterType::Int, {.integer = defaultValue});
}
AnimatorControllerBuilder& AnimatorControllerBuilder::Bool(std::string name, bool defaultValue) {
    return Parameter(std::move(name), AnimatorParameterType::Bool, {.boolean = defaultValue});
}
AnimatorControllerBuilder& AnimatorControllerBuilder::Float(std::string name, float defaultValue) {
    return Parameter(std::move(name), AnimatorParameterType::Float, {.real = defaultValue});
}

AnimatorControllerBuilder::StateBuilder AnimatorControllerBuilder::State(std::string name, ClipPtr clip) {
    // Length stays at 0, which BuildStates reads as unset. Duplicates are also stored, so the
    // returned index refers to this draft and not to an earlier one of the same name.
    states_.push_back({.name = std::move(name), .clip = std::move(clip)});
    return {*this, states_.size() - 1};
}

AnimatorControllerBuilder& AnimatorControllerBuilder::DefaultState(std::string name) {
    defaultState_ = std::move(name);
    return *this;
}

AnimatorControllerBuilder::TransitionBuilder AnimatorControllerBuilder::Transition(std::string from, std::string to) {
    transitions_.push_back({.from = std::move(from), .to = std::move(to)});
    return {*this, transitions_.size() - 1};
}

AnimatorControllerBuilder::TransitionBuilder AnimatorControllerBuilder::FromAnyState(std::string to) {
    // An empty source name is the mark for any state, so Transition with an empty first argument
    // means the same.
    return Transition({}, std::move(to));
}

void AnimatorControllerBuilder::BuildStates(AnimatorController& controller) const {
    for (const StateDraft& draft : states_) {
        // Skipping a duplicate shifts the later states: drafts Idle, Idle, Run become states 0 and
        // 1, with Run at 1 instead of 2. Draft indices are therefore no use in the controller, and
        // transitions are resolved by name.
        if (controller.FindState(draft.name) >= 0) {
            Log::Info("animator controller '{}': state '{}' declared twice; the first is kept", name_, draft.name);
            continue;
        }
        AnimatorState state{draft.name, draft.clip, draft.length, draft.loop, draft.speed, {}};
        // An explicit Length(0) cannot be told apart from no length, so it takes this path without
        // a log line.
        if (state.length == 0) state.length = draft.clip ? draft.clip->length() : 1.0f;  // unset
        // The negated test also catches NaN. The playhead is advanced by dividing by this length.
        if (!(state.length > 0) || !std::isfinite(state.length)) {
            const float fallback = draft.clip ? draft.clip->length() : 1.0f;
            Log::Info("animator controller '{}': state '{}' has no positive length; using {} s", name_, draft.name,
                      fallback);
            state.length = fallback;
        }
        // A speed of 0 is accepted and holds the state at its entry time. Negative, NaN and
        // infinite speeds are replaced, as playback only runs forward.
        if (!(state.speed >= 0) || !std::isfinite(state.speed)) {
            Log::Info("animator controller '{}': state '{}' speed {} is not a finite speed >= 0; using 1", name_,
                      draft.name, draft.speed);
            state.speed = 1;
        }
        if (state.clip) {
            for (const BoneTrack& track : state.clip->tracks()) {
                // One entry is pushed per track in track order, so trackBones[i] belongs to track
                // i. Clips of different states that key the same bone share its index.
                state.trackBones.push_back(BoneIndex(controller.bones_, track.bone));
            }
        }
        controller.states_.push_back(std::move(state));
    }
}

// Returns nothing after logging the first fault found, so a draft with several faults reports only
// one.
std::optional<AnimatorTransition> AnimatorControllerBuilder::Resolve(const AnimatorController& controller,
                                                                     const TransitionDraft& draft) const {
    const std::string label = (draft.from.empty() ? std::string("any state") : draft.from) + " -> " + draft.to;
    // Returns nullopt so that each check can log and leave in a single return statement.
    auto drop = [&](const std::string& why) {
        Log::Info("animator controller '{}': transition {}: {}; dropped", name_, label, why);
        return std::nullopt;
    };
    AnimatorTransition transition;
    // FindState's "absent" and kAnyState are both -1. The check below tells them apart by the
    // draft's name; without it, a misspelt source would turn into a transition from every state.
    transition.from = draft.from.empty() ? AnimatorTransition::kAnyState : controller.FindState(draft.from);
    transition.to = controller.FindState(draft.to);
    if (transition.from == -1 && !draft.from.empty()) return drop("no state '" + draft.from + "'");
    if (transition.to < 0) return drop("no state '" + draft.to + "'");
    if (draft.conditions.empty() && !draft.exitTime) return drop("it has neither a condition nor an exit time");
    // Negated so that a NaN exit time is dropped too.
    if (draft.exitTime && !(*draft.exitTime >= 0)) return drop("its exit time is not >= 0");
    for (const ConditionDraft& condition : draft.conditions) {
        const int index = controller.FindParameter(condition.parameter);
        if (index < 0) return drop("no parameter '" + condition.parameter + "'");
        const AnimatorParameterType type = controller.parameters()[index].type;
        // Compares the declared type with the one implied by the call, so OnTrigger on a bool
        // parameter drops the whole transition. Dropping just the condition would let the
        // transition fire more often than asked.
        if (type != condition.type) {
            return drop("parameter '" + condition.parameter + "' is " + Describe(type) + ", not " +
                        Describe(condition.type));
        }
        if (!TestFits(type, condition.test)) {
            return drop("that test does not apply to " + std::string(Describe(type)) + " ('" + condition.parameter +
                        "')");
        }
        transition.conditions.push_back({index, condition.test, condition.threshold});
    }
    transition.exitTime = draft.exitTime;
    transition.allowSelf = draft.allowSelf;
    return transition;
}

// Const, and it copies the drafts, so calling it again yields a separate controller and the
// builder can be extended in between.
ControllerPtr AnimatorControllerBuilder::Build() const {
    auto controller = std::make_shared<AnimatorController>();
    controller->name_ = name_;
    controller->parameters_ = parameters_;
    BuildStates(*controller);
    // Needs the final state count, so it follows BuildStates. Each state gets a list, possibly
    // empty, which lets TransitionsFrom index without a check.
    controller->fromState_.resize(controller->states_.size());
    if (controller->states_.empty()) {
        Log::Info("animator controller '{}' has no states; its animators stay still", name_);
    } else if (defaultState_.empty()) {
        controller->defaultState_ = 0;
    } else if ((controller->defaultState_ = controller->FindState(defaultState_)) < 0) {
        Log::Info("animator controller '{}': default state '{}' does not exist; using '{}'", name_, defaultState_,
                  controller->states_.front().name);
        controller->defaultState_ = 0;
    }
    // Transitions are appended in declaration order, and that order is their priority at run time
    // because the first one that holds is taken.
    for (const TransitionDraft& draft : transitions_) {
        std::optional<AnimatorTransition> transition = Resolve(*controller, draft);
        if (!transition) continue;
        auto& list = transition->from == AnimatorTransition::kAnyState ? controller->anyState_
                                                                       : controller->fromState_[transition->from];
        list.push_back(std::move(*transition));
    }
    return controller;
}

}  // namespace engine
