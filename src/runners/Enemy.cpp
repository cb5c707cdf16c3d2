// The enemy's life around play: creation, the chaser's start ramp, its role, the resume after a
// loss, the turn back into the play area and the end poses.
#include "runners/Enemy.h"

#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "platform/time/Time.h"
#include "runners/RunnerAnimatorNames.h"

namespace {

constexpr float kMinAnimatorSpeed = 0.8f;
constexpr float kMaxAnimatorSpeed = 1.0f;
constexpr float kRampStepSeconds = 0.1f;
constexpr float kEndPoseYaw = 180.0f;
// Where a chaser heads when it leaves the play area.
constexpr engine::Vector3 kChaserWayBack{0, 0, -1};

}  // namespace

Enemy::Enemy() { speedClimb = 0.8f; }

void Enemy::ResetRunState() {
    Runner::ResetRunState();
    // Assigns only the EnemyRunState part, so idEnemy, idCharacter and the tuning stay as copied.
    // It also sets isBeginRun back to true, ready for a new ramp.
    static_cast<EnemyRunState&>(*this) = {};
}

void Enemy::Awake() {
    // The scene may have set the manager already; keep it when no instance is up yet.
    if (LevelHost* current = LevelHost::Current()) gameManager = current;
    if (anim) {
        anim->SetSpeed(engine::Random::Range(kMinAnimatorSpeed, kMaxAnimatorSpeed));
    } else {
        engine::Log::Info("Enemy: {} has no animator; it runs without animation", gameObject()->name());
    }
}

void Enemy::Start() { EnemyBeginStart(); }

void Enemy::EnemyBeginStart() {
    // A hunted enemy gets no ramp and keeps isBeginRun true, so the speed resets guarded by that
    // flag, such as the one ending loadIsChase, pass it by.
    if (!_isChase) return;
    speed = 0.0f;
    isBeginRun = true;
    StartCoroutine(StartRamp());
}

engine::Coroutine Enemy::StartRamp() {
    for (;;) {
        co_await engine::WaitForSeconds(kRampStepSeconds);
        // Each step adds one frame's deltaTime, not the 0.1 s waited: at 0.02 s a frame, a
        // speedDefault of 1 takes about 50 steps, some 5 s. The check below trims the last step's
        // overshoot.
        if (isBeginRun) speed += engine::Time::deltaTime;
        if (speed >= speedDefault) {
            speed = speedDefault;
            isBeginRun = false;
            co_return;
        }
    }
}

void Enemy::loadIsChase() {
    if (_isChase) {
        if (objHp) objHp->SetActive(false);
        speedDefault = speedPursuer;
    } else {
        checkTargetDiamond();
        if (objHp) objHp->SetActive(true);
        if (gameManager) {
            gameManager->SetChasedRunner(transform());
            // Only the maximum is set here; HpPlayer stays as it is, so a resume through Continue
            // does not refill the hit points. loadUiHP sets both.
            MaxHpPlayer = gameManager->LevelData().HP_Enemy;
        } else {
            engine::Log::Info("Enemy: {} flees without a GameManager; no one can chase it", gameObject()->name());
        }
    }
    // During the ramp only its goal, speedDefault, changes; setting speed here would cut the ramp
    // short.
    if (!isBeginRun) speed = speedDefault;
}

void Enemy::loadUiHP() {
    if (!gameManager) {
        engine::Log::Info("Enemy: {} has no GameManager; its hit points stay {}", gameObject()->name(), HpPlayer);
        return;
    }
    const int hitPoints = gameManager->LevelData().HP_Enemy;
    if (hitPoints <= 0) {
        engine::Log::Info("Enemy: the level gives the hunted enemy {} hit points; the first hit brings it down",
                          hitPoints);
    }
    MaxHpPlayer = hitPoints;
    HpPlayer = hitPoints;
    FillHpAtOnce();
}

void Enemy::Continue() {
    // A loss can come in the middle of a climb or an action. Clearing these flags lets the next
    // physics step run and steer normally instead of carrying on with the old move.
    leoTuong = false;
    endLeoTuong = false;
    isAction = false;
    _isLive = true;
    _isMove = true;
    Stun(false, false);
    loadIsChase();
    if (!_isChase && objHp) {
        objHp->SetActive(true);
        LevelHpBar();
    }
}

void Enemy::RunBack() {
    if (_isChase) {
        // rotationLookAt takes a point, not a direction: from (2, 0, 3) the chaser faces along
        // (-2, 0, -4). This only turns it; FixedUpdate does the moving.
        rotationLookAt(kChaserWayBack);
        return;
    }
    checkTargetDiamond();
    if (posTarget) rotationLookAt(posTarget->position());
}

void Enemy::playAnimWin() { PlayEndPose(RunnerAnimator::State::Win); }

void Enemy::playAnimDie() { PlayEndPose(RunnerAnimator::State::Lose); }

void Enemy::PlayEndPose(std::string_view state) {
    // FixedUpdate returns early once this is false; otherwise it would steer the enemy again and
    // play Run over the pose.
    _isLive = false;
    _isMove = false;
    _isJoystick = false;
    FreeBody();
    if (objHp) objHp->SetActive(false);
    rotatePlayer(kEndPoseYaw);
    // A pose already playing is left alone, so a repeated call does not restart it.
    if (anim && !checkAnimPlay(state)) anim->Play(state, -1, 0.0f);
}
