#include "map/TriggerLockMove.h"

#include "platform/log/Log.h"
#include "platform/physics/Collider.h"
#include "runners/Enemy.h"
#include "runners/PlayerController.h"

namespace {
constexpr std::string_view kBoundTag = "boundMove";
}  // namespace

void TriggerLockMove::Start() {
    if (!playerController && !enemy) {
        engine::Log::Info("TriggerLockMove: {} belongs to no runner; the bounds do not hold it", gameObject()->name());
    }
}

void TriggerLockMove::OnTriggerStay(engine::Collider* other) {
    if (!other->CompareTag(kBoundTag) || !playerController || !playerController->_isLive) return;
    if (IBoundedPlayer* player = BoundedPlayer(); player && player->isLockMove()) player->LockMove(false);
}

void TriggerLockMove::OnTriggerExit(engine::Collider* other) {
    if (!other->CompareTag(kBoundTag)) return;
    if (playerController && playerController->_isLive) {
        if (IBoundedPlayer* player = BoundedPlayer(); player && !player->isLockMove()) player->LockMove(true);
    }
    if (IBoundedEnemy* runner = BoundedEnemy()) runner->RunBack();
}

IBoundedPlayer* TriggerLockMove::BoundedPlayer() {
    auto* player = dynamic_cast<IBoundedPlayer*>(playerController.get());
    if (!player) warn_("TriggerLockMove: {} has no movement lock; the bounds leave it free", playerController->name());
    return player;
}

IBoundedEnemy* TriggerLockMove::BoundedEnemy() {
    if (!enemy) return nullptr;
    auto* runner = dynamic_cast<IBoundedEnemy*>(enemy.get());
    if (!runner) warn_("TriggerLockMove: enemy {} cannot run back; it may leave the map", enemy->name());
    return runner;
}
