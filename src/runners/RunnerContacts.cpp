// What either runner meets on the map, by the tag of the trigger it touches: one dispatch for
// both, each runner adding its own rules through the contact hooks.
#include "platform/physics/Collider.h"
#include "runners/ContactTags.h"
#include "runners/Runner.h"
#include "runners/RunnerAnimatorNames.h"

void Runner::OnTriggerEnter(engine::Collider* other) {
    if (!_isLive || !other) return;
    if (other->CompareTag(ContactTag::Item)) {
        MeetPickup(other->gameObject());
    } else if (other->CompareTag(ContactTag::Slide)) {
        Slide();
    } else if (other->CompareTag(ContactTag::Jump)) {
        JumpOverWall();
    } else if (other->CompareTag(ContactTag::Boom)) {
        StunBombs(other->transform()->position());
        StartCoroutine(StunTimer());
    } else if (other->CompareTag(ContactTag::Ice)) {
        MeetIce();
        StartCoroutine(StunTimer());
    } else if (other->CompareTag(ContactTag::Electric)) {
        if (ShieldedFromAura()) return;
        if (anim && !checkAnimPlay(RunnerAnimator::State::Idle)) anim->Play(RunnerAnimator::State::Idle);
        Stun(true, false);
        StartCoroutine(StunTimer());
    }
}

void Runner::OnTriggerStay(engine::Collider* other) {
    if (_isLive && other && other->CompareTag(ContactTag::Mud)) InMud(other);
}

void Runner::OnTriggerExit(engine::Collider* other) {
    if (other && other->CompareTag(ContactTag::Mud)) LeftMud();
}
