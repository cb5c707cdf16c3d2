// The enemy's physics step and its decisions: which way to run, when to hit the player, and
// which pickup the hunted enemy heads for.
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "platform/time/Time.h"
#include "runners/Enemy.h"
#include "runners/PlayerController.h"
#include "runners/RunnerAnimatorNames.h"

#include <cmath>
#include <optional>

namespace {

using engine::Vector3;

constexpr float kFallLimit = -3.0f;
constexpr float kTurnOffset = 0.1f;      // a chaser turns once the runner is this far off along x or z
constexpr float kAttackReach = 0.07f;
constexpr float kAttackSeconds = 0.2f;
constexpr float kArrivalReach = 0.05f;   // the hunted enemy has reached a target it re-targets from
constexpr float kFleeFromPlayer = 0.7f;  // a player this close makes the hunted enemy turn away...
constexpr float kKeepNearTarget = 0.5f;  // ...unless its target is at most this far
constexpr float kNoHeading = 1e-10f;     // squared length of a flattened direction too short to face

constexpr std::string_view kPlayerTag = "Player";

// The pickup proper of an item holder: its first child.
engine::Transform* PickupOf(const engine::Ref<engine::GameObject>& holder) {
    if (!holder) return nullptr;
    engine::Transform* root = holder->transform();
    if (root->childCount() > 0) return root->GetChild(0);
    engine::Log::Info("Enemy: the item holder {} has no pickup", holder->name());
    return nullptr;
}

bool IsAvailable(const engine::Ref<engine::GameObject>& holder) {
    const engine::Transform* pickup = PickupOf(holder);
    return pickup && pickup->gameObject()->activeInHierarchy();
}

}  // namespace

void Enemy::FixedUpdate() {
    ForgetGroundProbe();
    if (!_isLive) return;
    if (!leoTuong && _isMove && !endLeoTuong && isNearWall()) StartClimb();
    if (objHp && objHp->activeInHierarchy()) LevelHpBar();
    if (leoTuong && !endLeoTuong) ClimbStep();

    if (IsGrounded(layerGround)) {
        if (!_isGrounded && _isMove) {
            _isGrounded = true;
            DefaultRun();
        }
    } else {
        _isGrounded = false;
        // Standing on a wall top: jump down where it ends.
        if (IsGrounded(layerWall) && !endLeoTuong && JumpCheckFindsDrop()) JumpWall();
    }
    ClampFall(kFallLimit);

    if (_isChase) {
        ChaseRunner();
    } else {
        HeadForTarget();
    }

    if (!leoTuong && !isAction && !_isAttacke) {
        if (anim && !checkAnimPlay(RunnerAnimator::State::Run)) anim->Play(RunnerAnimator::State::Run, 0, -1.0f);
        _isMove = true;
    }
    if (_isMove) {
        engine::Transform* body = transform();
        body->SetPosition(body->position() + body->forward() * (speed * engine::Time::fixedDeltaTime));
    }
}

void Enemy::ChaseRunner() {
    // With no runner (the player is invisible) the chaser runs on along its facing.
    if (!gameManager || !gameManager->ChasedRunner()) return;
    if (leoTuong || endLeoTuong) return;
    const engine::Transform* runner = gameManager->ChasedRunner();
    const Vector3 offset = runner->position() - transform()->position();
    if (std::fabs(offset.x) >= kTurnOffset || std::fabs(offset.z) >= kTurnOffset) rotationLookAt(runner->position());
    if (offset.magnitude() < kAttackReach && runner->CompareTag(kPlayerTag)) AttackePlayer();
}

void Enemy::HeadForTarget() {
    if (!posTarget) return;
    const Vector3 position = transform()->position();
    const bool targetGone = outActiveAllItem ? Vector3::Distance(position, posTarget->position()) < kArrivalReach
                                             : !posTarget->gameObject()->activeInHierarchy();
    if (targetGone) checkTargetDiamond();
    if (!posTarget) return;
    if (!leoTuong && !endLeoTuong) rotationLookAt(posTarget->position());

    const engine::GameObject* player = gameManager ? gameManager->PlayerObject() : nullptr;
    if (!player) return;
    const bool playerHidden = PlayerController::Instance && PlayerController::Instance->_isInvi;
    if (!playerHidden && Vector3::Distance(position, player->transform()->position()) < kFleeFromPlayer &&
        Vector3::Distance(position, posTarget->position()) > kKeepNearTarget) {
        checkTargetDiamond();
    }
}

void Enemy::rotationLookAt(const Vector3& lookAt) {
    if (_isAttacke || _isJump) return;
    Vector3 direction = (lookAt - transform()->position()).normalized();
    direction.y = 0;
    // A point (nearly) straight above or below gives no heading: keep the current one.
    if (direction.sqrMagnitude() < kNoHeading) return;
    transform()->SetRotation(engine::Quaternion::LookRotation(direction, Vector3::up()));
}

void Enemy::AttackePlayer() {
    if (_isAttacke) return;
    _isAttacke = true;
    if (!isBeginRun) speed = speedClimb;
    if (PlayerController::Instance && gameManager) {
        PlayerController::Instance->Attacked(gameManager->LevelData().Damage_Enemy);
    } else {
        engine::Log::Info("Enemy: {} has no player or no GameManager to hit", gameObject()->name());
    }
    Invoke(&Enemy::EndAttack, kAttackSeconds);
}

void Enemy::EndAttack() {
    _isAttacke = false;
    if (!isBeginRun) speed = speedDefault;
}

void Enemy::checkTargetDiamond() {
    if (!gameManager) {
        engine::Log::Info("Enemy: {} has no GameManager and no items to head for", gameObject()->name());
        return;
    }
    const SceneObjectList& holders = gameManager->ItemList();
    if (holders.empty()) return;

    std::optional<size_t> first;
    for (size_t i = 0; i < holders.size() && !first; ++i) {
        if (IsAvailable(holders[i])) first = i;
    }
    if (!first) {
        outActiveAllItem = true;
        engine::Log::Info("checkTargetDiamond full inActive");
        const int drawn = engine::Random::Range(0, static_cast<int>(holders.size()));
        posTarget = PickupOf(holders[static_cast<size_t>(drawn)]);
        return;
    }

    // Each angle is taken against a holder's world position as a vector from the origin, not
    // against its offset from the enemy.
    const engine::GameObject* player = gameManager->PlayerObject();
    const Vector3 toPlayer = player ? player->transform()->position() - transform()->position() : Vector3::zero();
    const float firstAngle = Vector3::Angle(toPlayer, holders[*first]->transform()->position());
    size_t chosen = *first;
    for (size_t j = 0; j < holders.size(); ++j) {
        if (j == *first || !IsAvailable(holders[j])) continue;
        if (Vector3::Angle(toPlayer, holders[j]->transform()->position()) > firstAngle) {
            chosen = j;
            break;
        }
    }
    posTarget = PickupOf(holders[chosen]);
}
