#pragma once
// What the player and the enemies have in common: the parkour flags, the body and its probes, the
// hit-point bar, the status effects and the speed boost's bookkeeping. PlayerController and Enemy
// derive from it and add their own rules; everything here behaves the same for both.
//
// Probes read the world-space bounds B of the body capsule and its radius r afresh each time; the
// side probes look along the world axes (B is axis aligned), not along the runner's facing.
#include "map/ItemType.h"
#include "platform/animation/Animator.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "runners/IAnimation.h"
#include "runners/LevelHost.h"
#include "runners/StatePlayer.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

class MapSetup;

// What one run changes on either runner; a copy starts with it afresh (Runner::ResetRunState).
struct RunnerRunState {
    StatePlayer statePlayer = StatePlayer::Idle;
    bool _isLive = false;
    bool _isChase = false;
    bool _isMove = false;
    bool _isJoystick = false;
    bool isAction = false;
    bool leoTuong = false;     // climbing a wall
    bool endLeoTuong = false;  // the climb reached the top; the top-out plays
    bool _isJump = false;
    bool _isStun = false;
    bool _isAttackBoom = false;
    int MaxHpPlayer = 0;
    int HpPlayer = 0;
    float fillHp = 0.0f;
    float countTimeGhost = 0.0f;
    float speedOldGhost = 0.0f;
};

class Runner : public engine::Component, public IAnimation, public RunnerRunState {
public:
    // The level controller.
    HostRef<LevelHost> gameManager;

    // Body, animator and probe points (scene data).
    engine::Ref<engine::Rigidbody> rig;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::CapsuleCollider> capsuleCollider;
    engine::Ref<engine::Transform> posFrontUp;    // ahead of the chest: the wall-contact probe
    engine::Ref<engine::Transform> originJump;    // start of the jump-check ray
    engine::Ref<engine::Transform> posCheckJump;  // a point along the jump-check ray
    engine::LayerMask layerGround;
    engine::LayerMask layerWall;

    // Hit-point bar and status effects (scene data).
    engine::Ref<engine::GameObject> objHp;
    engine::Ref<engine::Image> imgFillHp;
    engine::Ref<engine::GameObject> effHP;
    engine::Ref<engine::GameObject> effStun;
    engine::Ref<engine::GameObject> effElectric;
    engine::Ref<engine::GameObject> ghostPlayer;  // ghost-trail template

    // Tuning.
    float speedDefault = 1.0f;
    float speedClimb = 1.0f;
    float speedPursuer = 1.0f;
    float speed = 1.0f;
    int timeGhost = 3;

    // A copy keeps the scene data and tuning and starts its own run: the clone calls this.
    void ResetRunState();

    // Contacts with the map's triggers (ContactTags.h), for both runners; their own rules are the
    // contact hooks below.
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerStay(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    // The zones' parkour.
    virtual void Slide() = 0;
    virtual void JumpOverWall() = 0;

    // Probes.
    bool IsGrounded(engine::LayerMask layerMask) const;
    bool IsGroundedWall() const;
    bool isNearWall() const;
    bool IsFrontUp(engine::LayerMask layerMask) const;
    bool IsFrontBehind(engine::LayerMask layerMask) const;
    bool IsFrontUpLeft(engine::LayerMask layerMask) const;
    bool IsFrontUpRight(engine::LayerMask layerMask) const;
    // The yaw that squares the runner up to the wall it touches: +z 0, -z 180, -x -90, +x 90; none 0.
    int getRoteTriggerWall() const;

    // An immediate yaw, or a 0.2 s turn to 180 once the level is won or lost; then levels the bar.
    void rotatePlayer(float direction);
    // True when the animator's current state on layer 0 is `nameAnim`.
    bool checkAnimPlay(std::string_view nameAnim) const;
    // Turns the hit-point bar to its fixed world rotation, facing the camera.
    void LevelHpBar();

    // Hit points and status effects; StunBombs and PushOut are the same for both runners.
    virtual void Attacked(int dame) = 0;
    virtual void Stun(bool check, bool isStunBoom) = 0;
    void StunBombs(const engine::Vector3& posBoom);
    void PushOut();

protected:
    Runner() = default;
    Runner(const Runner&) = default;

    // The wall-contact probe's radius.
    virtual float WallProbeRadius() const = 0;
    // The ray length of the jump check.
    virtual float JumpCheckLength() const = 0;

    // Climb start, common part: Climb state, still and kinematic body, climb clip, flags; then
    // OnClimbStarted, then the runner squares up to the wall.
    void StartClimb();
    virtual void OnClimbStarted() = 0;
    // One physics step of a climb: up while the wall is in contact (unless ReleaseClimb gives up),
    // else the top-out once.
    void ClimbStep();
    virtual bool ReleaseClimb() { return false; }
    // True when the jump-check ray finds no wall ahead and below: the runner has run off its top.
    bool JumpCheckFindsDrop() const;
    // Zero velocity, then an upward impulse of `impulse`.
    void Launch(float impulse);
    // Caps the fall speed at `limit` (a negative number), keeping the horizontal velocity.
    void ClampFall(float limit);
    // The body stops being kinematic and the climb flags (leoTuong, endLeoTuong) clear.
    void FreeBody();

    // Contact hooks. A pickup touched (the pickup proper, tagged "item").
    virtual void MeetPickup(engine::GameObject* pickup) = 0;
    // An ice block touched: the stun it starts; its timer follows.
    virtual void MeetIce() = 0;
    // Whether a shield's aura leaves the runner alone.
    virtual bool ShieldedFromAura() const { return false; }
    // Each physics step in a mud field, while live.
    virtual void InMud(engine::Collider* zone) = 0;
    // On leaving a mud field, live or not.
    virtual void LeftMud() = 0;
    // The routine that lifts a stun started by a contact.
    virtual engine::Coroutine StunTimer() = 0;

    // Bomb-blast hook: whether "Die" is replayed when it already plays.
    virtual bool ReplayDieOnBlast() const = 0;
    // If a boost was ever started: stop its routine, zero the counter, restore the saved speed.
    virtual void CutBoost();

    // Pickups. `pickup` is the pickup proper (the holder's first child, with the Item).
    // The whole contact: the effect (shared, or the runner's own after hiding the pickup), then
    // the disposal.
    void TakePickup(engine::GameObject* pickup);
    // The kinds each runner handles itself: gem, energy, invisibility.
    virtual void ApplyOwnPickup(engine::GameObject* pickup, ItemType type) = 0;
    // Applies the effects both runners share (bomb, ice, jump pad, health, mud, shield, laser);
    // returns false for the kinds each runner handles itself (gem, energy, invisibility).
    bool ApplySharedPickup(engine::GameObject* pickup, ItemType type);
    // Called when the runner's own bomb blast or ice block has been placed.
    virtual void OnBlastPlaced(ItemType /*type*/) {}
    // After the effect: holder fades and hides, eatItem, RespawnPickup, the pickup flash.
    void DisposePickup(engine::GameObject* pickup, ItemType type);
    virtual void RespawnPickup(engine::GameObject* pickup, ItemType type) = 0;
    // The active map's set-up, which places pickups again; null (logged) when there is none.
    MapSetup* CurrentMapSetup() const;
    virtual void FillAmountHp() = 0;
    virtual void JumpItem() = 0;
    // Shows `effect` now and hides it `seconds` later.
    void ShowFor(const engine::Ref<engine::GameObject>& effect, float seconds);

    // Speed boost: a pooled copy of ghostPlayer, dressed as costume `idCharacter`, frozen in
    // `clipName` at `normalizedTime` (no clip: the copy keeps its default pose) where the runner
    // stands now.
    void LeaveGhost(int idCharacter, std::string_view clipName, float normalizedTime);
    // The stun's look: a bomb stun shows effStun behind the head and lets the blast pose play;
    // any other stun freezes the animation while `check` and shows effStun above the head.
    void ShowStunKind(bool check, bool isStunBoom);
    // Mud slows only while the zone's own mesh shows.
    static bool MudShows(const engine::Collider* zone);
    // Sets fillHp from the hit points and tweens the bar's fill to it over 0.2 s.
    void TweenHpFill();
    // Sets the bar full at once.
    void FillHpAtOnce();

    // The boost routine's handle; set when a boost first starts, then replaced, never cleared.
    engine::CoroutineHandle boostRoutine_;

    // Every rule of a physics step that asks whether the runner stands on something shares one
    // probe; call at the start of each step.
    void ForgetGroundProbe() { groundProbe_.reset(); }

private:
    // A capsule from the centre of `box` (the runner's capsule bounds, read once by the caller) to `to`.
    static bool ProbeCapsule(const engine::Bounds& box, const engine::Vector3& to, float radius,
                             engine::LayerMask layerMask);

    // The ground probe's answers for each layer mask asked, with the body where it was. A runner
    // that has moved since, or a new frame, probes again.
    struct GroundProbe {
        engine::Bounds box;
        int frame = 0;
        std::vector<std::pair<engine::LayerMask, bool>> answers;
    };
    mutable std::optional<GroundProbe> groundProbe_;
};
