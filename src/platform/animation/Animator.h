#pragma once
// Plays an AnimatorController on a model: one layer (0; -1 means "the layer" too), instant
// transitions without blending, clip poses written into the bones under the object, and clip
// events sent to the object's components.
//
// Each frame, in the animation phase: the first transition that holds is taken (triggers set
// this frame act this frame), then the playhead moves by deltaTime × speed × the state's speed,
// firing the events it passes, then the pose is written. Details:
//
// - Enabling the animator (or activating its object) restarts it: default state at time 0,
//   parameters at their defaults. Values set while it was off are lost then.
// - Play() changes the state at once, so the state info reads the new state straight away.
// - An event fires once when the playhead passes its time: also across a loop's end, and at the
//   entry time of a state entered there (so an event at 0 fires on entry). Nothing moves at
//   speed 0, so no event fires then; the pose is still written, which is how a frozen copy holds.
// - If an event handler plays a state, swaps the controller or switches the animator off, the
//   rest of the old state's events for that frame are dropped: they belong to a state no longer
//   playing. Destroy is deferred to the end of the frame, so destroying the object from an event
//   is safe and the list runs on. Parameters set by a handler act on the next frame.
// - Bad names (parameter, state, layer, event without a receiver) log one line per animator and
//   change nothing.
#include "platform/animation/AnimationEventHandlers.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/AnimatorStateInfo.h"
#include "platform/animation/AnimatorStateMachine.h"
#include "platform/animation/SkeletonBinding.h"
#include "platform/animation/WarnOnce.h"
#include "platform/scene/Component.h"

#include <limits>

namespace engine {

class Animator final : public Cloneable<Animator> {
public:
    // Play's time for "keep the current time if already in that state, else start at 0"; any
    // negative time means the same.
    static constexpr float kFromCurrent = std::numeric_limits<float>::quiet_NaN();

    Animator() = default;
    explicit Animator(ControllerPtr controller);
    // A copy takes the controller and speed; it starts afresh and binds its own bones.
    Animator(const Animator& other);

    const ControllerPtr& controller() const { return controller_; }
    void SetController(ControllerPtr controller);

    // Playback multiplier of every state; 0 freezes the pose.
    float speed() const { return speed_; }
    void SetSpeed(float speed);

    void SetTrigger(std::string_view name);  // stays set until a transition consumes it
    void ResetTrigger(std::string_view name);
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    int GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const;
    float GetFloat(std::string_view name) const;

    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kFromCurrent);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    const AnimationClip* currentClip() const;
    std::string GetCurrentClipName() const;  // empty when the state has no clip

    // Calls `handler` for events named `method`, before the receiver components; with an owner,
    // only while the owner lives.
    void AddEventHandler(std::string method, std::function<void()> handler, const Object* owner = nullptr);

    // Finds the bones again, after the hierarchy under the object changed.
    void Rebind() { skeleton_.Clear(); }

    void OnEnable() override;

private:
    friend class AnimatorSystem;
    void Advance(float deltaSeconds);
    void FireEvents(const AnimationClip& clip, const PlayWindow& window, bool loop);
    void WritePose();
    void Restart();
    bool ValidLayer(int layer, const char* operation) const;
    // Index of the named parameter of that type, or -1 after logging why not.
    int Parameter(std::string_view name, AnimatorParameterType type, const char* operation) const;

    ControllerPtr controller_;
    float speed_ = 1;
    AnimatorStateMachine machine_;
    SkeletonBinding skeleton_;
    AnimationEventHandlers handlers_;
    mutable WarnOnce warn_;
};

}  // namespace engine
