// What the enemy meets on the map: pickups (taken by the hunted enemy only), attack zones,
// hits from the chasing player, and its stuns.
#include "map/Item.h"
#include "map/MapSetup.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderers.h"
#include "runners/Enemy.h"
#include "runners/PlayerController.h"
#include "runners/RunnerAnimatorNames.h"

#include <algorithm>

namespace {

constexpr float kOwnBlastReleaseSeconds = 2.0f;
constexpr float kStunSeconds = 2.5f;
constexpr float kHitGraceSeconds = 0.2f;
constexpr float kMudSpeedFactor = 0.5f;
// Below this many hit points the enemy stays down in its blast pose when its own bomb releases it.
constexpr int kHpToGetUp = 2;


}  // namespace

void Enemy::MeetPickup(engine::GameObject* pickup) {
    if (!_isChase) ApplyPickup(pickup);
}

void Enemy::MeetIce() {
    // A stunned enemy is already served; the new timer only extends the stun.
    if (!_isStun) Stun(true, false);
}

void Enemy::InMud(engine::Collider* zone) {
    if (isBeginRun) return;
    speed = MudShows(zone) ? kMudSpeedFactor * speedDefault : speedDefault;
}

void Enemy::LeftMud() {
    if (_isLive && !isBeginRun) speed = speedDefault;
}

void Enemy::ApplyPickup(engine::GameObject* pickup) {
    TakePickup(pickup);
    posTarget = nullptr;
    checkTargetDiamond();
}

void Enemy::ApplyOwnPickup(engine::GameObject* pickup, ItemType type) {
    if (type == ItemType::Diamond && gameManager) gameManager->removeListDiamond(pickup);
    if (type == ItemType::Enerzy) RunFast();
    // An invisibility pickup does nothing for an enemy.
}

void Enemy::OnBlastPlaced(ItemType type) { StartCoroutine(SelfRelease(type)); }

engine::Coroutine Enemy::SelfRelease(ItemType type) {
    co_await engine::WaitForSeconds(kOwnBlastReleaseSeconds);
    if (type == ItemType::Bom) _isAttackBoom = false;
    // Once the level is over the end pose stays.
    if (LevelEnded()) co_return;
    if (type != ItemType::Bom) {
        Stun(false, false);
    } else if (HpPlayer >= kHpToGetUp) {
        if (anim) anim->Play(RunnerAnimator::State::Run, 0, -1.0f);
        Stun(false, false);
    } else {
        Stun(false, true);
    }
}

void Enemy::RespawnPickup(engine::GameObject* pickup, ItemType /*type*/) {
    // The hunted enemy puts back every kind, gems included.
    if (MapSetup* setup = CurrentMapSetup()) setup->PoolItem(pickup);
}

void Enemy::Attacked(int dame) {
    if (isAtacked) return;
    isAtacked = true;
    engine::Log::Info("Attacked {}=>{}", gameObject()->name(), dame);
    // Compared, not subtracted: no blow can overflow the hit points, and none heals.
    const int blow = std::max(dame, 0);
    if (HpPlayer <= blow) {
        HpPlayer = 0;
        if (gameManager) gameManager->GameWin();
        playAnimDie();
        if (PlayerController::Instance) PlayerController::Instance->playAnimWin();
    } else {
        HpPlayer -= blow;
    }
    FillAmountHp();
    Invoke(&Enemy::DelayAtacked, kHitGraceSeconds);
}

void Enemy::DelayAtacked() {
    isAtacked = false;
    // Ends the chasing player's slowdown from the contact.
    if (PlayerController* player = PlayerController::Instance) player->speed = player->speedDefault;
}

void Enemy::FillAmountHp() { TweenHpFill(); }

bool Enemy::LevelEnded() const {
    if (!gameManager) return false;
    return gameManager->HasEnded();
}

void Enemy::Stun(bool check, bool isStunBoom) {
    if (LevelEnded()) return;
    _isMove = !check;
    _isLive = !check;
    _isJoystick = !check;
    _isStun = check;
    if (effStun) effStun->SetActive(check);
    ShowStunKind(check, isStunBoom);
}

engine::Coroutine Enemy::StunTimer() {
    if (rig) rig->SetKinematic(false);
    co_await engine::WaitForSeconds(kStunSeconds);
    _isAttackBoom = false;
    Stun(false, false);
}
