/*
 * Builds the two animator controllers of the pickup holders out of clips keyed in code, all of
 * them moving the bone kBone. The clips set its scale, and the hover clip also its height and
 * turn; the bools and triggers then choose which clip plays. Each controller is a function-local
 * static, built on the first call and shared by every later caller.
 */
#include "scenes/templates/PickupAnimator.h"

#include "platform/animation/AnimationClipBuilder.h"
#include "platform/animation/AnimatorControllerBuilder.h"

#include <string>

namespace PickupAnimator {

namespace {

using engine::AnimationClipBuilder;
using engine::AnimatorControllerBuilder;
using engine::Vector3;

// Every resting state keys the full scale: a reused holder comes back from "Hiden" at scale 0.
engine::ClipPtr HoverClip() {
    // The loop closes without a jump: at 2 s the height is back at 0 and 360 degrees is the same
    // pose as 0.
    constexpr float kLength = 2.0f;
    return AnimationClipBuilder("PickupHover", kLength)
        .Scale(kBone, 0, Vector3::one())
        .Position(kBone, 0, {0, 0, 0})
        .Position(kBone, kLength / 2, {0, 0.015f, 0})
        .Position(kBone, kLength, {0, 0, 0})
        .Euler(kBone, 0, {0, 0, 0})
        .Euler(kBone, kLength / 3, {0, 120, 0})
        .Euler(kBone, kLength * 2 / 3, {0, 240, 0})
        .Euler(kBone, kLength, {0, 360, 0})
        .Build();
}

engine::ClipPtr RestClip() { return AnimationClipBuilder("PadRest", 1.0f).Scale(kBone, 0, Vector3::one()).Build(); }

// Starts squashed to 0.3 of the height, overshoots to 1.4 at 0.15 s and settles at full scale,
// which is where ShrinkClip begins.
engine::ClipPtr SpringClip() {
    return AnimationClipBuilder("PadSpring", 0.5f)
        .Scale(kBone, 0, {1, 0.3f, 1})
        .Scale(kBone, 0.15f, {1, 1.4f, 1})
        .Scale(kBone, 0.5f, Vector3::one())
        .Build();
}

engine::ClipPtr ShrinkClip() {
    return AnimationClipBuilder("PickupShrink", 0.3f)
        .Scale(kBone, 0, Vector3::one())
        .Scale(kBone, 0.3f, Vector3::zero())
        .Build();
}

}  // namespace

engine::ControllerPtr Pickup() {
    static const engine::ControllerPtr controller = [] {
        AnimatorControllerBuilder pickup("pickup");
        pickup.Bool(std::string(kHiden));
        pickup.State("Idle", HoverClip()).Loop();
        pickup.State("Hiden", ShrinkClip());
        pickup.FromAnyState("Hiden").WhenBool(std::string(kHiden), true);
        return pickup.Build();
    }();
    return controller;
}

engine::ControllerPtr JumpPad() {
    static const engine::ControllerPtr controller = [] {
        AnimatorControllerBuilder pad("jump pad");
        pad.Bool(std::string(kHiden)).Trigger(std::string(kJump));
        pad.State("Idle", RestClip()).Loop();
        pad.State("Jump", SpringClip());
        pad.State("Hiden", ShrinkClip());
        // The taker sets both at once: the spring plays out before the pad hides.
        pad.Transition("Idle", "Jump").OnTrigger(std::string(kJump));
        // The way out for a pad that is hidden without being sprung.
        pad.Transition("Idle", "Hiden").WhenBool(std::string(kHiden), true);
        // Exit time 1.0 is the end of the 0.5 s spring: a pad with the bool set then shrinks, and
        // the next transition returns the others to rest.
        pad.Transition("Jump", "Hiden").WhenBool(std::string(kHiden), true).ExitTime(1.0f);
        pad.Transition("Jump", "Idle").ExitTime(1.0f);
        return pad.Build();
    }();
    return controller;
}

}  // namespace PickupAnimator
