#pragma once
// A computer-controlled runner. As a chaser (the default mission) it steers at whatever
// GameManager.objectIsRunner holds and hits the player on contact; as the hunted runner of a
// "Catch" level it runs from pickup to pickup, takes them with their effects, turns away from a
// close player and has hit points. Its parkour is the player's, with its own constants.
#include "map/TriggerLockMove.h"
#include "runners/Runner.h"

// What one run changes on an enemy, besides RunnerRunState.
struct EnemyRunState {
    bool isBeginRun = true;          // the start ramp runs; its own speed rules are skipped
    bool _isGrounded = false;        // the ground layer was under it at the last physics step
    bool _isAttacke = false;         // an attack is in progress
    bool isAtacked = false;          // ignores hits until 0.2 s after the last one
    bool outActiveAllItem = false;   // no pickup was available: re-target on arrival; never cleared
    engine::Ref<engine::Transform> posTarget;  // the runner's destination: a pickup proper
};

class Enemy : public engine::Cloneable<Enemy, Runner>, public IBoundedEnemy, public EnemyRunState {
public:
    int idEnemy = 0;
    int idCharacter = 0;             // costume index of its ghost copies
    float heigh_Jump = 0.25f;        // impulse of its jump down and its vault
    float directionCapsule = 0.0f;   // the yaw it turns to when a climb ends

    Enemy();
    // A copy keeps the scene data and tuning and starts its own run: the clone calls this.
    void ResetRunState();

    void Awake() override;
    void FixedUpdate() override;

    // Flow.
    void EnemyBeginStart();
    void loadIsChase();
    void loadUiHP();
    void Continue();
    void RunBack() override;
    void playAnimWin();
    void playAnimDie();

    // Decisions.
    void checkTargetDiamond();
    void rotationLookAt(const engine::Vector3& lookAt);
    void AttackePlayer();

    // Parkour.
    void JumpWall();
    void JumpOverWall() override;
    void JumpItem() override;
    void Slide() override;

    // Animation events.
    void ClimbStart() override;
    void ResetLeoTuong() override;
    void ResetJump() override;
    void DefaultRun() override;
    void EndAction() override;
    void JumpRoll() override {}

    // Hit points and status.
    void Attacked(int dame) override;
    void DelayAtacked();
    void FillAmountHp() override;
    void Stun(bool check, bool isStunBoom) override;

    // Boost.
    void RunFast();

protected:
    float WallProbeRadius() const override { return 0.02f; }
    float JumpCheckLength() const override { return 0.3f; }
    void OnClimbStarted() override;
    bool ReplayDieOnBlast() const override { return true; }
    void OnBlastPlaced(ItemType type) override;
    void RespawnPickup(engine::GameObject* pickup, ItemType type) override;
    // Only the hunted enemy takes pickups.
    void MeetPickup(engine::GameObject* pickup) override;
    void MeetIce() override;
    // Its own shield's aura gives the enemy no protection: ShieldedFromAura stays false.
    void InMud(engine::Collider* zone) override;
    void LeftMud() override;
    engine::Coroutine StunTimer() override;

private:
    // The ramp waits for Start: an enemy cloned during play gets its role only after Instantiate,
    // which has already run Awake.
    void Start() override;
    engine::Coroutine StartRamp();
    engine::Coroutine BoostRoutine();
    // Takes the pickup, then heads for the next one.
    void ApplyPickup(engine::GameObject* pickup);
    void ApplyOwnPickup(engine::GameObject* pickup, ItemType type) override;

    // Physics-step decisions of each role.
    void ChaseRunner();
    void HeadForTarget();
    void EndAttack();
    // "jump" 1, a launch of `impulse`, and the action and airborne flags.
    void Leap(float impulse);
    // Win and lose poses alike, but for the state played.
    void PlayEndPose(std::string_view state);
    // The release of a stun the enemy's own bomb or ice put on it.
    engine::Coroutine SelfRelease(ItemType type);
    // The level has been won or lost: no stun is lifted any more.
    bool LevelEnded() const;
};
