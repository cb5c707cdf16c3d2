#include "map/TriggerLockMove.h"

#include "platform/log/Log.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

namespace {
constexpr std::string_view kBoundTag = "boundMove";
}  // namespace

IBoundedPlayer* TriggerLockMove::Player() const { return dynamic_cast<IBoundedPlayer*>(playerController.get()); }

IBoundedEnemy* TriggerLockMove::BoundedEnemy() const { return dynamic_cast<IBoundedEnemy*>(enemy.get()); }

void TriggerLockMove::Start() {
    if (!Player() && !BoundedEnemy()) {
        engine::Log::Info("TriggerLockMove: {} belongs to no runner; the bounds do not hold it", gameObject()->name());
    }
}

void TriggerLockMove::OnTriggerStay(engine::Collider* other) {
    if (!other->CompareTag(kBoundTag)) return;
    IBoundedPlayer* player = Player();
    if (!player || !player->isLive()) return;
    if (player->isLockMove()) player->LockMove(false);
}

void TriggerLockMove::OnTriggerExit(engine::Collider* other) {
    if (!other->CompareTag(kBoundTag)) return;
    if (IBoundedPlayer* player = Player(); player && player->isLive()) {
        if (!player->isLockMove()) player->LockMove(true);
    }
    if (IBoundedEnemy* bounded = BoundedEnemy()) bounded->RunBack();
}
