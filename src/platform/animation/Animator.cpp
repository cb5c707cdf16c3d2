/*
 * Runs one controller on one object. The setters write parameter values into machine_ by index and
 * Play moves it to another state directly, while Advance does the per-frame work: take a
 * transition, move the playhead, dispatch the events passed, write the pose. Event handlers run in
 * the middle of that and may call back into the animator, so the later steps check the machine's
 * state again instead of relying on what they read earlier.
 */
#include "platform/animation/Animator.h"

#include "platform/animation/AnimatorSystem.h"
#include "platform/animation/EventCrossing.h"
#include "platform/scene/World.h"

#include <cmath>

namespace engine {

Animator::Animator(ControllerPtr controller) : controller_(std::move(controller)) { Restart(); }

// Registered handlers, parameter values and the playhead stay behind with the original.
Animator::Animator(const Animator& other) : Cloneable(other), controller_(other.controller_), speed_(other.speed_) {
    Restart();
}

void Animator::SetController(ControllerPtr controller) {
    controller_ = std::move(controller);
    // Bones are bound from the controller's own bone list, and the states' track indices point
    // into that list, so a binding made for the old controller would not match the new one.
    skeleton_.Clear();
    Restart();
}

// The machine gets a bare pointer, so controller_ must own the controller before this runs, and
// each change of controller_ must be followed by a restart.
void Animator::Restart() { machine_.Reset(controller_.get()); }

void Animator::OnEnable() {
    Restart();
    AnimatorSystem::For(World::Current()).Track(*this);
}

void Animator::SetSpeed(float speed) {
    // Written as a negated comparison so that NaN, which fails every ordered comparison, is caught
    // along with negatives; isfinite then catches infinity.
    if (!(speed >= 0) || !std::isfinite(speed)) {
        warn_("animator on '{}': speed {} is not a finite speed >= 0; using 0", name(), speed);
        speed = 0;
    }
    speed_ = speed;
}

// ---- parameters ------------------------------------------------------------------------------

int Animator::Parameter(std::string_view name, AnimatorParameterType type, const char* operation) const {
    // Every setter and getter comes through here. A -1 makes setters do nothing and getters return
    // 0 or false, so the machine's values are never indexed without a controller.
    if (!controller_) {
        // The parameter hides Object's name(), hence this->name().
        warn_("animator on '{}' has no controller; {}(\"{}\") ignored", this->name(), operation, name);
        return -1;
    }
    const int index = controller_->FindParameter(name);
    if (index < 0) {
        warn_("animator on '{}': no parameter '{}'; {} ignored", this->name(), name, operation);
        return -1;
    }
    const AnimatorParameterType actual = controller_->parameters()[index].type;
    if (actual != type) {
        warn_("animator on '{}': parameter '{}' is {}; {} ignored", this->name(), name, Describe(actual), operation);
        return -1;
    }
    return index;
}

void Animator::SetTrigger(std::string_view name) {
    if (int i = Parameter(name, AnimatorParameterType::Trigger, "SetTrigger"); i >= 0) machine_.value(i).boolean = true;
}

void Animator::ResetTrigger(std::string_view name) {
    const int i = Parameter(name, AnimatorParameterType::Trigger, "ResetTrigger");
    if (i >= 0) machine_.value(i).boolean = false;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (int i = Parameter(name, AnimatorParameterType::Int, "SetInteger"); i >= 0) machine_.value(i).integer = value;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (int i = Parameter(name, AnimatorParameterType::Bool, "SetBool"); i >= 0) machine_.value(i).boolean = value;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (int i = Parameter(name, AnimatorParameterType::Float, "SetFloat"); i >= 0) machine_.value(i).real = value;
}

int Animator::GetInteger(std::string_view name) const {
    const int i = Parameter(name, AnimatorParameterType::Int, "GetInteger");
    return i >= 0 ? machine_.value(i).integer : 0;
}

bool Animator::GetBool(std::string_view name) const {
    const int i = Parameter(name, AnimatorParameterType::Bool, "GetBool");
    return i >= 0 && machine_.value(i).boolean;
}

float Animator::GetFloat(std::string_view name) const {
    const int i = Parameter(name, AnimatorParameterType::Float, "GetFloat");
    return i >= 0 ? machine_.value(i).real : 0.0f;
}

// ---- states ----------------------------------------------------------------------------------

bool Animator::ValidLayer(int layer, const char* operation) const {
    if (layer == 0 || layer == -1) return true;
    warn_("animator on '{}' has one layer; {} on layer {} ignored", name(), operation, layer);
    return false;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (!ValidLayer(layer, "Play")) return;
    const int state = controller_ ? controller_->FindState(stateName) : -1;
    if (state < 0) {
        warn_("animator on '{}': no state '{}' to play", name(), stateName);
        return;
    }
    // The default time is NaN, which isfinite rejects. Play("Run") while in Run therefore leaves
    // the playhead alone, whereas Play("Run", -1, 0) restarts it and a time of 0.25 enters a
    // quarter of the way in.
    const bool fromCurrent = !std::isfinite(normalizedTime) || normalizedTime < 0;
    if (fromCurrent && state == machine_.stateIndex()) return;
    machine_.Enter(state, fromCurrent ? 0.0 : normalizedTime);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    const AnimatorState* state = machine_.currentState();
    if (!ValidLayer(layer, "GetCurrentAnimatorStateInfo") || !state) return {};
    return {state->name, static_cast<float>(machine_.normalizedTime()), state->length, state->speed, state->loop};
}

const AnimationClip* Animator::currentClip() const {
    const AnimatorState* state = machine_.currentState();
    return state ? state->clip.get() : nullptr;
}

std::string Animator::GetCurrentClipName() const {
    const AnimationClip* clip = currentClip();
    return clip ? clip->name() : std::string();
}

// ---- the frame -------------------------------------------------------------------------------

void Animator::AddEventHandler(std::string method, std::function<void()> handler, const Object* owner) {
    handlers_.Add(std::move(method), std::move(handler), owner);
}

void Animator::Advance(float deltaSeconds) {
    if (!machine_.currentState()) return;
    // Held so that a handler swapping the controller cannot free the clip being read.
    const ControllerPtr playing = controller_;
    // Must come before the state is read, since it may change it. It only moves between states of
    // the same controller, so the dereference below still has a state.
    machine_.TakeTransition();
    const AnimatorState& state = *machine_.currentState();
    // With a 0.02 s frame, animator speed 2 and state speed 1.5, the state advances by 0.06 s.
    const double stateSeconds = static_cast<double>(deltaSeconds) * speed_ * state.speed;
    const std::optional<PlayWindow> window = machine_.Advance(stateSeconds);
    // There is no window when the playhead did not move, so a speed of 0 fires nothing.
    if (window && state.clip) FireEvents(*state.clip, *window, state.loop);
    // Asked again because a handler may have disabled the animator or removed its controller. If
    // it played another state, that state's pose is the one written.
    if (isActiveAndEnabled() && machine_.currentState()) WritePose();
}

void Animator::FireEvents(const AnimationClip& clip, const PlayWindow& window, bool loop) {
    // Entering a state or resetting the machine raises the generation, even when the same state is
    // entered again, so comparing it detects changes that a comparison of state indices would
    // miss.
    const unsigned generation = machine_.generation();
    for (int index : CrossedEvents(clip.events(), window, loop)) {
        // Tested before each event: the one whose handler made the change has been delivered, and
        // those after it are dropped.
        if (machine_.generation() != generation || !isActiveAndEnabled()) return;
        const std::string& method = clip.events()[index].method;
        if (!handlers_.Dispatch(*gameObject(), method)) {
            warn_("animator on '{}': nothing receives the animation event '{}'", name(), method);
        }
    }
}

void Animator::WritePose() {
    // Binding waits for the first pose and then lasts until SetController or Rebind clears it, so
    // missing bones are looked for once per binding and not every frame.
    if (!skeleton_.bound()) {
        for (const std::string& bone : skeleton_.Bind(*transform(), controller_->bones())) {
            warn_("animator on '{}': no bone '{}' under it; its keys are skipped", name(), bone);
        }
    }
    skeleton_.WritePose(*machine_.currentState(), machine_.normalizedTime());
}

}  // namespace engine
