// The player's life around the run: creation, the idle poses before play, the mission role, the
// hit-point bar and gem count, the pointer arrows, resuming after a loss and the end poses.
#include "runners/PlayerController.h"

#include "data/PlayerPrefsController.h"
#include "map/SCR_Pool.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "platform/tween/TweenSystem.h"
#include "runners/AnimationFunction.h"
#include "runners/RunnerAnimatorNames.h"

namespace {

constexpr float kFirstGreetingDelay = 1.0f;
// Whole seconds between greetings: 9 to 12.
constexpr int kGreetingPauseMin = 9;
constexpr int kGreetingPauseMaxExclusive = 13;
constexpr float kStraightenSeconds = 0.5f;
constexpr float kEndPoseYaw = 180.0f;

}  // namespace

PlayerController* PlayerController::Instance = nullptr;

PlayerController::PlayerController() = default;

// Assigning a default PlayerRunState resets every field of that struct, so one added there is
// covered without a change here. The greeting handle lives outside it and is cleared separately,
// or a clone would keep the handle copied from its source.
void PlayerController::ResetRunState() {
    Runner::ResetRunState();
    static_cast<PlayerRunState&>(*this) = {};
    idleGreeting_ = {};
}

void PlayerController::Awake() {
    // The previous scene's pooled objects are gone; the pools must not hand them out.
    SCR_Pool::Flush();
    Instance = this;
    if (!gameManager) {
        gameManager = LevelHost::Current();
        engine::Log::Info("PlayerController: {} has no gameManager set; {}", gameObject()->name(),
                          gameManager ? "using the scene's GameManager" : "there is none, so it never plays");
    }
    if (!joystick) engine::Log::Info("PlayerController: {} has no joystick; it keeps its facing", gameObject()->name());
    speed = speedDefault;
    // Only this first greeting's handle is kept; PlayAnimMode and StopDelayAnimIdel2 use it to
    // stop the greeting.
    idleGreeting_ = StartCoroutine(IdleGreeting());
}

void PlayerController::OnDestroy() {
    // Another player may have registered itself already; its entry must survive this one's
    // destruction.
    if (Instance == this) Instance = nullptr;
}

engine::Coroutine PlayerController::IdleGreeting() {
    co_await engine::WaitForSeconds(kFirstGreetingDelay);
    if (anim) anim->SetTrigger(RunnerAnimator::Parameter::Hello);
    // The upper bound is exclusive, giving 9 to 12 seconds. The next run waits its own opening
    // second as well, so hellos come 10 to 13 seconds apart.
    co_await engine::WaitForSeconds(
        static_cast<float>(engine::Random::Range(kGreetingPauseMin, kGreetingPauseMaxExclusive)));
    // A later run is not tracked: it ends by itself once play has begun.
    if (gameManager && gameManager->IsReady()) StartCoroutine(IdleGreeting());
}

void PlayerController::PlayAnimMode() {
    StopCoroutine(idleGreeting_);
    const bool chaseMode = gameManager && gameManager->IsMapChase();
    const std::string_view pose = chaseMode ? RunnerAnimator::State::IdleChaseMode : RunnerAnimator::State::IdleRunMode;
    // Starting at time 0 would restart a pose already showing, hence the check first.
    if (anim && !checkAnimPlay(pose)) anim->Play(pose, -1, 0.0f);
}

void PlayerController::StopDelayAnimIdel2() {
    if (basePlayer) engine::Tweens::RotateLocal(basePlayer.get(), engine::Vector3::zero(), kStraightenSeconds);
    StopCoroutine(idleGreeting_);
}

// Opens play, both at the start and again from Continue, which is why a jump flag left over from
// before is cleared.
void PlayerController::StartPlayGame() {
    _isLive = true;
    _isMove = true;
    _isJump = false;
    const AnimationFunction* events = GetComponentInChildren<AnimationFunction>(true);
    if (events && events->transformCircle) {
        events->transformCircle->gameObject()->SetActive(true);
    } else {
        engine::Log::Info("PlayerController: {} has no ground marker to show", gameObject()->name());
    }
}

// Applies the role held in _isChase: a hunter shows no hit-point bar and takes the pursuer's
// speed, while a hunted player publishes its transform as the target.
void PlayerController::loadIsChase() {
    if (_isChase) {
        if (canvasHp) canvasHp->SetActive(false);
        // The default itself is replaced, so later resets and factors build on the pursuer's
        // speed: a boost then runs at 1.5 times speedPursuer.
        speedDefault = speedPursuer;
        speed = speedPursuer;
        return;
    }
    // Chasing enemies steer at whatever this holds.
    if (gameManager) gameManager->SetChasedRunner(transform());
    if (canvasHp) canvasHp->SetActive(true);
    speed = speedDefault;
}

// Refills the hit points to the saved maximum and takes the number of gems to collect from the
// map's list, or 0 without a gameManager.
void PlayerController::loadUiHP() {
    MaxHpPlayer = PlayerPrefsController::HPPlayer();
    HpPlayer = MaxHpPlayer;
    FillHpAtOnce();
    targetDiamond = gameManager ? static_cast<int>(gameManager->GemList().size()) : 0;
}

engine::Ref<ArrowPointerController> PlayerController::PlaceArrow(
    const engine::Ref<ArrowPointerController>& arrowTemplate, engine::Transform* target) {
    if (!arrowTemplate || !mainUICanvas || !target) {
        engine::Log::Info("PlayerController: an arrow needs a template, the HUD canvas and a target; none made");
        return nullptr;
    }
    ArrowPointerController* arrow = engine::Instantiate(arrowTemplate.get(), mainUICanvas->transform());
    if (arrow) arrow->SetupTarget(target, transform());
    return arrow;
}

void PlayerController::creatArrow(const SceneObjectList& listDiamond) {
    // Each slot matches the gem at the same index, and stays null where no arrow could be made.
    // With three gems and the second one null, slots 0 and 2 can hold arrows and slot 1 is null. A
    // hunter leaves all of them null and uses arrowEnemy instead.
    arrowDiamond.assign(listDiamond.size(), nullptr);
    if (_isChase) {
        engine::GameObject* enemy = gameManager ? gameManager->FirstEnemy() : nullptr;
        arrowEnemy = PlaceArrow(arrowEnemyTemplate, enemy ? enemy->transform() : nullptr);
        return;
    }
    for (size_t slot = 0; slot < listDiamond.size(); ++slot) {
        const engine::Ref<engine::GameObject>& gem = listDiamond[slot];
        arrowDiamond[slot] = PlaceArrow(arrowPointerTemplate, gem ? gem->transform() : nullptr);
    }
}

// The flag goes straight to SetActive: true shows the arrows and false hides them, despite the
// method's name.
void PlayerController::disableArrow(bool check) {
    if (_isChase) {
        if (arrowEnemy) arrowEnemy->gameObject()->SetActive(check);
        return;
    }
    for (const auto& arrow : arrowDiamond) {
        if (arrow) arrow->gameObject()->SetActive(check);
    }
}

// Takes up the run again after the end pose: role and speed first, then movement, then the stun is
// lifted. A hunter stops there, having no bar to restore.
void PlayerController::Continue() {
    engine::Log::Info("Continue");
    loadIsChase();
    StartPlayGame();
    Stun(false, false);
    if (_isChase) return;
    // PlayEndPose hid this object.
    if (objHp) objHp->SetActive(true);
    LevelHpBar();
    HpPlayer = MaxHpPlayer;
    loadUiHP();
}

void PlayerController::LockMove(bool check) {
    // Both flags change together, so releasing the bounds' lock also removes the mark that makes
    // stuns leave it alone.
    _isTriggerLockMove = check;
    _lockMove = check;
}

// Enemy::Attacked also calls this, once the hunted enemy's hit points reach 0.
void PlayerController::playAnimWin() { PlayEndPose(RunnerAnimator::State::Win); }

void PlayerController::playAnimDie() { PlayEndPose(RunnerAnimator::State::Lose); }

// Takes control away before posing: the state becomes EndGame, and living, moving and steering are
// switched off. The body is made non-kinematic, so physics moves it again if it was held still.
void PlayerController::PlayEndPose(std::string_view pose) {
    statePlayer = StatePlayer::EndGame;
    _isLive = false;
    _isMove = false;
    _isJoystick = false;
    if (rig) rig->SetKinematic(false);
    if (objHp) objHp->SetActive(false);
    // The pose plays at normal rate, whatever animator speed the run had set.
    if (anim) anim->SetSpeed(1.0f);
    rotatePlayer(kEndPoseYaw);
    if (anim && !checkAnimPlay(pose)) anim->Play(pose, -1, 0.0f);
}
