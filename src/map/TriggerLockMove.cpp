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
    if (playerController->isLockMove()) playerController->LockMove(false);
}

void TriggerLockMove::OnTriggerExit(engine::Collider* other) {
    if (!other->CompareTag(kBoundTag)) return;
    if (playerController && playerController->_isLive) {
        if (!playerController->isLockMove()) playerController->LockMove(true);
    }
    if (enemy) enemy->RunBack();
}
