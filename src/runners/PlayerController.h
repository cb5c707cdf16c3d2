#pragma once
// The runner the user steers. It always runs forward along its facing; the joystick only turns
// it. Obstacles are handled without input: it climbs walls it runs into, jumps down from their
// ends, vaults and slides in zones and rolls after a high landing. It collects gems while the
// enemies chase it, or hunts the fleeing enemy in a "Catch" level.
//
// Each frame, after the updates, LateUpdate steers and advances; each physics step FixedUpdate
// runs the parkour. Animation events reach it through the model's AnimationFunction.
#include "map/ArrowPointerController.h"
#include "map/Laser.h"
#include "map/MapSetup.h"
#include "map/TriggerLockMove.h"
#include "platform/render/Material.h"
#include "platform/render/Renderers.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Joystick.h"
#include "runners/Runner.h"

#include <string_view>
#include <vector>

struct Character;

// What one run changes on the player, besides RunnerRunState.
struct PlayerRunState {
    bool _lockMove = false;           // advancing is blocked (stun, or outside the bounds)
    bool _isTriggerLockMove = false;  // the lock comes from the bounds; stuns leave it alone
    bool _isInvi = false;
    bool isRunFast = false;           // boost running: most speed rules are skipped
    bool isJumpRoll = false;          // the current jump is a high one and ends in a roll
    bool _isAttackIce = false;
    float joystickHorizontal = 0.0f;  // the axes saved when a climb starts
    float joystickVertical = 0.0f;
    int targetDiamond = 0;            // gems still to collect
    std::vector<engine::Ref<ArrowPointerController>> arrowDiamond;
    engine::Ref<ArrowPointerController> arrowEnemy;
    engine::Ref<engine::SkinnedMeshRenderer> skinnedMeshGhost;
};

class PlayerController : public engine::Cloneable<PlayerController, Runner>,
                         public ILaserTarget,
                         public IBoundedPlayer,
                         public PlayerRunState {
public:
    // The player of the current scene.
    static PlayerController* Instance;

    // Scene data.
    engine::Ref<engine::Transform> basePlayer;  // the model: zeroed when running starts
    engine::Ref<engine::Joystick> joystick;
    engine::Ref<engine::Animator> animAttack;   // the hurt flash, state "attacked"
    engine::Ref<engine::GameObject> canvasHp;   // holds the bar; shown only in the runner role
    engine::Ref<engine::GameObject> effSmokeRun;
    engine::Ref<engine::GameObject> effSmokeGround;
    engine::Ref<ArrowPointerController> arrowPointerTemplate;  // per gem
    engine::Ref<ArrowPointerController> arrowEnemyTemplate;    // at the hunted enemy
    engine::Ref<engine::Canvas> mainUICanvas;                  // receives the arrow copies
    engine::Ref<engine::SkinnedMeshRenderer> meshRendererBase;
    engine::Ref<engine::SkinnedMeshRenderer> meshRendererCostomer;
    engine::MaterialPtr materialBase;
    engine::MaterialPtr materialBaseAlpha;
    engine::MaterialPtr materialCostomerAlpha;

    // Tuning.
    float speed_JumpOverWall = 1.0f;  // added to speedDefault during a jump
    float force_onWall = 1.0f;        // impulse of the jump down from a wall
    float force_OverWall = 2.0f;      // impulse of a vault
    float radiusShere = 0.01f;        // wall-contact probe
    float timeDelayInvisible = 3.0f;

    PlayerController();
    // A copy keeps the scene data and tuning and starts its own run: the clone calls this.
    void ResetRunState();

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    // Flow.
    void StartPlayGame();
    void loadIsChase();
    void loadUiHP();
    void creatArrow(const SceneObjectList& listDiamond);
    void disableArrow(bool check);
    void PlayAnimMode();
    void StopDelayAnimIdel2();
    void Continue();
    void playAnimWin();
    void playAnimDie();

    // Bounds.
    bool isLive() const override { return _isLive; }
    bool isLockMove() const override { return _lockMove; }
    void LockMove(bool check) override;

    // Parkour.
    void Running();
    void CheckIsJump();
    void JumpOnWall();
    void JumpOverWall() override;
    void JumpItem() override;
    void Slide() override;
    void delayIsJumRoll();

    // Animation events.
    void ClimbStart() override;
    void ResetLeoTuong() override;
    void ResetJump() override;
    void DefaultRun() override;
    void EndAction() override;
    void JumpRoll() override;

    // Hit points and status.
    void Attacked(int dame) override;
    void FillAmountHp() override;
    void Stun(bool check, bool isStunBoom) override;
    void WaitingStun(bool check);

    // Boost and invisibility.
    void RunFast();
    void CutBoost() override;

protected:
    float WallProbeRadius() const override { return radiusShere; }
    float JumpCheckLength() const override { return 0.2f; }
    void OnClimbStarted() override;
    bool ReleaseClimb() override;
    bool ReplayDieOnBlast() const override { return false; }
    void RespawnPickup(engine::GameObject* pickup, ItemType type) override;
    void MeetPickup(engine::GameObject* pickup) override { TakePickup(pickup); }
    void MeetIce() override;
    // The player's own shield protects it.
    bool ShieldedFromAura() const override { return effElectric && effElectric->activeSelf(); }
    void InMud(engine::Collider* zone) override;
    void LeftMud() override { speed = speedDefault; }
    engine::Coroutine StunTimer() override;

private:
    engine::Coroutine IdleGreeting();
    engine::Coroutine BoostRoutine();
    engine::Coroutine Invisibility();
    void ApplyOwnPickup(engine::GameObject* pickup, ItemType type) override;
    void TakeGem(engine::GameObject* pickup);

    // Steering on and off from the pointer's edges this frame.
    void ReadPointer();
    // Turns with the stick (both axes off centre) and starts advancing, unless an action runs.
    void Steer();
    // Touchdown after a jump: dust, and the roll after a high one.
    void Land();
    // Every jump: Jump state, the "jump" clip, a still body launched upward, the jump speed.
    void TakeOff(int jumpClip, float impulse, float jumpSpeed);
    // The win or lose pose, `pose` being its animator state.
    void PlayEndPose(std::string_view pose);
    // A copy of `arrowTemplate` on the HUD canvas, aimed from the player at `target`.
    engine::Ref<ArrowPointerController> PlaceArrow(const engine::Ref<ArrowPointerController>& arrowTemplate,
                                                   engine::Transform* target);
    // The saved costume's catalogue record, or null after logging why there is none.
    const Character* CurrentCostume() const;
    // Gives the ghost template the current costume's mesh and material.
    void DressGhostTemplate();

    engine::CoroutineHandle idleGreeting_;
};
