// The body, its probes and the parkour steps both runners share.
#include "runners/Runner.h"

#include "platform/physics/Physics.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenSystem.h"
#include "runners/RunnerAnimatorNames.h"

namespace {

using engine::Vector3;

constexpr float kEndTurnSeconds = 0.2f;
constexpr float kEndYaw = 180.0f;
constexpr Vector3 kHpBarEuler{45, 0, 0};
constexpr float kClimbRate = 0.5f;  // of speed, up the wall
constexpr float kTopOutRise = 0.1f;
constexpr float kTopOutSeconds = 0.5f;

// Pickups, slide zones and mud are triggers, and their contacts come through OnTriggerEnter and
// its siblings. Leaving triggers out of the probes keeps a runner from standing on them or
// climbing them.
constexpr auto kIgnoreTriggers = engine::QueryTriggerInteraction::Ignore;

}  // namespace

// The cast narrows the assignment to the RunnerRunState part, so scene references and tuning stay
// as they are. The boost handle lies outside that struct and needs its own reset: with a stale
// handle, CutBoost would set speed to the fresh speedOldGhost, which is 0.
void Runner::ResetRunState() {
    static_cast<RunnerRunState&>(*this) = {};
    boostRoutine_ = {};
}

bool Runner::ProbeCapsule(const engine::Bounds& box, const Vector3& to, float radius, engine::LayerMask layerMask) {
    return engine::Physics::CheckCapsule(box.center, to, radius, layerMask, kIgnoreTriggers);
}

// Answers are kept per layer mask while the frame number and the capsule's bounds stay the same,
// so repeated questions in one physics step cost one probe. Several physics steps can share a
// frame, which is why ForgetGroundProbe must run at the start of a step.
bool Runner::IsGrounded(engine::LayerMask layerMask) const {
    if (!capsuleCollider) return false;
    const engine::Bounds box = capsuleCollider->bounds();
    const bool stillValid = groundProbe_ && groundProbe_->frame == engine::Time::frameCount &&
                            groundProbe_->box.center == box.center && groundProbe_->box.extents == box.extents;
    // A new frame or a moved body drops the answers for every mask together, since they all
    // describe the old position.
    if (!stillValid) groundProbe_ = GroundProbe{box, engine::Time::frameCount, {}};
    for (const auto& [mask, grounded] : groundProbe_->answers) {
        if (mask == layerMask) return grounded;
    }
    // The capsule ends in a sphere centred on the bottom face, so it reaches one radius below the
    // box. With the bottom at y 0 and radius 0.1, ground down to y -0.1 counts.
    const bool grounded =
        ProbeCapsule(box, {box.center.x, box.min().y, box.center.z}, capsuleCollider->radius(), layerMask);
    groundProbe_->answers.emplace_back(layerMask, grounded);
    return grounded;
}

bool Runner::IsGroundedWall() const {
    if (!capsuleCollider) return false;
    const Vector3 corner = capsuleCollider->bounds().min();
    return engine::Physics::CheckSphere(corner, capsuleCollider->radius() / 2, layerWall, kIgnoreTriggers);
}

bool Runner::isNearWall() const {
    if (!posFrontUp) return false;
    return engine::Physics::CheckSphere(posFrontUp->position(), WallProbeRadius(), layerWall, kIgnoreTriggers);
}

// The four side probes use a third of the radius, so they reach that far past their face of the
// box: 0.1 for a radius of 0.3. Without a capsule they report no contact.
bool Runner::IsFrontUp(engine::LayerMask layerMask) const {
    if (!capsuleCollider) return false;
    const engine::Bounds box = capsuleCollider->bounds();
    return ProbeCapsule(box, {box.center.x, box.center.y, box.max().z}, capsuleCollider->radius() / 3, layerMask);
}

bool Runner::IsFrontBehind(engine::LayerMask layerMask) const {
    if (!capsuleCollider) return false;
    const engine::Bounds box = capsuleCollider->bounds();
    return ProbeCapsule(box, {box.center.x, box.center.y, box.min().z}, capsuleCollider->radius() / 3, layerMask);
}

bool Runner::IsFrontUpLeft(engine::LayerMask layerMask) const {
    if (!capsuleCollider) return false;
    const engine::Bounds box = capsuleCollider->bounds();
    return ProbeCapsule(box, {box.min().x, box.center.y, box.center.z}, capsuleCollider->radius() / 3, layerMask);
}

bool Runner::IsFrontUpRight(engine::LayerMask layerMask) const {
    if (!capsuleCollider) return false;
    const engine::Bounds box = capsuleCollider->bounds();
    return ProbeCapsule(box, {box.max().x, box.center.y, box.center.z}, capsuleCollider->radius() / 3, layerMask);
}

// The first hit wins, so the order settles corners: touching walls at +z and +x gives 0, not 90.
int Runner::getRoteTriggerWall() const {
    if (IsFrontUp(layerWall)) return 0;
    if (IsFrontBehind(layerWall)) return 180;
    if (IsFrontUpLeft(layerWall)) return -90;
    if (IsFrontUpRight(layerWall)) return 90;
    return 0;
}

void Runner::rotatePlayer(float direction) {
    engine::Transform* body = transform();
    const Vector3 euler = body->eulerAngles();
    // After the level has ended the requested yaw is ignored, so a late climb or zone contact
    // cannot turn the runner away from its final pose. Pitch and roll are kept in both branches.
    if (gameManager && gameManager->HasEnded()) {
        engine::Tweens::Rotate(body, {euler.x, kEndYaw, euler.z}, kEndTurnSeconds);
    } else {
        body->SetEulerAngles({euler.x, direction, euler.z});
    }
    LevelHpBar();
}

bool Runner::checkAnimPlay(std::string_view nameAnim) const {
    return anim && anim->GetCurrentAnimatorStateInfo(0).IsName(nameAnim);
}

void Runner::LevelHpBar() {
    if (objHp) objHp->transform()->SetEulerAngles(kHpBarEuler);
}

void Runner::StartClimb() {
    statePlayer = StatePlayer::Climb;
    if (rig) {
        // Velocity is cleared while the body is still dynamic. Being kinematic then keeps gravity
        // from working against ClimbStep, which moves the transform itself.
        rig->SetVelocity(Vector3::zero());
        rig->SetKinematic(true);
    }
    if (anim) anim->Play(RunnerAnimator::State::WallClimbing, -1, 0.0f);
    // For the player, isAction blocks steering and landing, leoTuong lets FixedUpdate call
    // ClimbStep, and clearing _isMove stops the forward motion in LateUpdate.
    isAction = true;
    leoTuong = true;
    _isMove = false;
    endLeoTuong = false;
    OnClimbStarted();
    rotatePlayer(static_cast<float>(getRoteTriggerWall()));
}

void Runner::ClimbStep() {
    if (isNearWall()) {
        // Giving up undoes the flags of StartClimb but leaves statePlayer at Climb. The player's
        // FixedUpdate refuses a new climb in that state, so it does not grab the same wall again
        // at once.
        if (ReleaseClimb()) {
            if (rig) rig->SetKinematic(false);
            isAction = false;
            leoTuong = false;
            endLeoTuong = false;
            _isMove = true;
            return;
        }
        engine::Transform* body = transform();
        // At speed 1 and a fixed step of 0.02 s the body rises 0.01 per step.
        body->SetPosition(body->position() + body->up() * (speed * kClimbRate * engine::Time::fixedDeltaTime));
        return;
    }
    if (checkAnimPlay(RunnerAnimator::State::WallClimbingEnd)) return;
    if (anim) anim->SetTrigger(RunnerAnimator::Parameter::WallClimbEnd);
    // Height only: the top-out clip carries the body forward (ChangeNewPosition) meanwhile.
    engine::Transform* body = transform();
    // The callback reads the position again on each update and replaces y alone, so x and z
    // changes made during the tween survive.
    const float fromY = body->position().y;
    engine::Tweens::Value(body, fromY, fromY + kTopOutRise, kTopOutSeconds, [body](float y) {
        Vector3 position = body->position();
        position.y = y;
        body->SetPosition(position);
    });
    // Set last, this stops further ClimbStep calls from FixedUpdate, so the top-out starts once.
    // leoTuong stays set and keeps steering blocked until the flags are cleared.
    endLeoTuong = true;
}

// posCheckJump gives just the direction; the length comes from JumpCheckLength. With either point
// missing the answer is false, so no drop is reported.
bool Runner::JumpCheckFindsDrop() const {
    if (!originJump || !posCheckJump) return false;
    const Vector3 origin = originJump->position();
    const Vector3 direction = posCheckJump->position() - origin;
    return !engine::Physics::Raycast(origin, direction, JumpCheckLength(), layerWall, nullptr, kIgnoreTriggers);
}

void Runner::Launch(float impulse) {
    if (!rig) return;
    // Clearing the velocity first makes the leap equally strong whether the runner was falling or
    // rising.
    rig->SetVelocity(Vector3::zero());
    rig->AddForce(Vector3::up() * impulse, engine::ForceMode::Impulse);
}

void Runner::ClampFall(float limit) {
    if (!rig) return;
    Vector3 velocity = rig->velocity();
    // With a limit of -2, a fall at -5 becomes -2, while -1 or an upward 3 is left alone.
    if (velocity.y >= limit) return;
    velocity.y = limit;
    rig->SetVelocity(velocity);
}

// isAction and _isMove are not touched here, so a caller that needs them changed must do it
// itself.
void Runner::FreeBody() {
    if (rig) rig->SetKinematic(false);
    leoTuong = false;
    endLeoTuong = false;
}

void Runner::CutBoost() {
    // The handle outlives its routine, so this also passes after a boost has run out, and speed
    // again takes the value last saved in speedOldGhost.
    if (!boostRoutine_) return;
    StopCoroutine(boostRoutine_);
    countTimeGhost = 0;
    speed = speedOldGhost;
}
