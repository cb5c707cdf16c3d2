// What the player meets on the map: pickups, vault and slide zones, attack zones and mud, the
// blows it takes and its stuns.
#include "core/Utils.h"
#include "map/Item.h"
#include "map/MapSetup.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderers.h"
#include "runners/PlayerController.h"
#include "runners/AnimParameter.h"
#include "runners/RunnerAnimatorNames.h"

#include <algorithm>

namespace {

constexpr float kStunSeconds = 2.0f;
constexpr float kMudSpeedFactor = 0.3f;
// At or below this fill the bar is taken as empty and hidden.
constexpr float kEmptyBarFill = 0.01f;

constexpr std::string_view kHurtFlashState = "attacked";

}  // namespace

void PlayerController::MeetIce() {
    // An ice hit being served only gets a fresh timer.
    if (_isAttackIce) return;
    _isAttackIce = true;
    Stun(true, false);
}

void PlayerController::InMud(engine::Collider* zone) {
    // Not skipped during a boost: mud wins over the boost's speed.
    speed = MudShows(zone) ? kMudSpeedFactor * speedDefault : speedDefault;
}

void PlayerController::ApplyOwnPickup(engine::GameObject* pickup, ItemType type) {
    if (type == ItemType::Diamond) {
        TakeGem(pickup);
    } else if (type == ItemType::Enerzy) {
        RunFast();
    } else {
        StartCoroutine(Invisibility());
    }
}

void PlayerController::TakeGem(engine::GameObject* pickup) {
    if (gameManager) gameManager->removeListDiamond(pickup);
    if (gameManager) gameManager->StarFly(pickup->transform()->position());
    Utils::DiamondGameplay += 1;
    if (!_isChase) --targetDiamond;
    if (targetDiamond == 0) {
        playAnimWin();
        if (gameManager) gameManager->GameWin();
        return;
    }
    if (!_isChase && gameManager) gameManager->InstanceEnemy(false);
}

void PlayerController::RespawnPickup(engine::GameObject* pickup, ItemType type) {
    // Collected gems never come back.
    if (type == ItemType::Diamond) return;
    if (MapSetup* setup = CurrentMapSetup()) setup->DelayPoolItem(pickup);
}

void PlayerController::Attacked(int dame) {
    if (animAttack) {
        animAttack->gameObject()->SetActive(true);
        animAttack->Play(kHurtFlashState, -1, 0.0f);
    }
    // Compared, not subtracted: no blow can overflow the hit points, and none heals.
    const int blow = std::max(dame, 0);
    if (HpPlayer > blow) {
        HpPlayer -= blow;
    } else if (_isChase || !_isAttackBoom) {
        HpPlayer = 0;
        if (gameManager) gameManager->GameOver();
    } else {
        // A blow during a bomb blast knocks the runner out instead of killing it.
        HpPlayer = 1;
        _isAttackBoom = false;
        WaitingStun(true);
    }
    FillAmountHp();
}

void PlayerController::FillAmountHp() {
    TweenHpFill();
    // The tween has not moved yet: this is the fill the bar showed before the blow.
    if (imgFillHp && imgFillHp->fillAmount <= kEmptyBarFill && objHp) objHp->SetActive(false);
}

void PlayerController::Stun(bool check, bool isStunBoom) {
    // Outside its bounds the runner is already held; a stun must not lift or change that.
    if (_isTriggerLockMove) return;
    if (effStun) effStun->SetActive(check);
    _isStun = check;
    _lockMove = check;
    ShowStunKind(check, isStunBoom);
    _isMove = !check;
    _isJoystick = !check;
}

void PlayerController::WaitingStun(bool check) {
    if (effStun) effStun->SetActive(check);
    _isStun = check;
    _lockMove = check;
    _isLive = !check;
    _isMove = !check;
    _isJoystick = !check;
}

engine::Coroutine PlayerController::StunTimer() {
    co_await engine::WaitForSeconds(kStunSeconds);
    _isAttackIce = false;
    _isAttackBoom = false;
    if (_isLive && anim) {
        anim->Play(RunnerAnimator::State::Run, 0, -1.0f);
        // The run cuts off whatever jump the stun froze or the blast replaced, so that clip's
        // ResetJump and EndAction never come: without them a runner stunned in the air would
        // replay its jump and never land or steer again.
        anim->SetInteger(AnimParameter::jump, 0);
        isAction = false;
    }
    Stun(false, false);
}
