/*
 * Turns trigger contacts with the play area into movement locks for a player and turn-backs for an
 * enemy. Contacts are filtered by tag, then passed to whichever interface the runner implements,
 * found through a cached cast.
 */
#include "map/TriggerLockMove.h"

#include "platform/log/Log.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

namespace {
constexpr std::string_view kBoundTag = "boundMove";
}  // namespace

// A failed cast is cached too, so a runner without the interface is not cast again on each
// contact.
template <typename Interface>
Interface* TriggerLockMove::KeptCast<Interface>::For(const engine::Ref<engine::Component>& runner) {
    // A destroyed runner empties `of`, so a new one at the same address is cast afresh.
    if (!of || of.get() != runner.get()) {
        of = runner;
        as = dynamic_cast<Interface*>(runner.get());
    }
    return as;
}

IBoundedPlayer* TriggerLockMove::Player() const { return player_.For(playerController); }

IBoundedEnemy* TriggerLockMove::BoundedEnemy() const { return enemy_.For(enemy); }

void TriggerLockMove::Start() {
    if (!Player() && !BoundedEnemy()) {
        engine::Log::Info("TriggerLockMove: {} belongs to no runner; the bounds do not hold it", gameObject()->name());
    }
}

void TriggerLockMove::OnTriggerStay(engine::Collider* other) {
    if (!other->CompareTag(kBoundTag)) return;
    IBoundedPlayer* player = Player();
    if (!player || !player->isLive()) return;
    // Stay contacts repeat, so the lock is changed only when it is set.
    if (player->isLockMove()) player->LockMove(false);
}

// Leaving one volume while still inside another locks the player briefly; the next OnTriggerStay
// unlocks it.
void TriggerLockMove::OnTriggerExit(engine::Collider* other) {
    if (!other->CompareTag(kBoundTag)) return;
    if (IBoundedPlayer* player = Player(); player && player->isLive()) {
        if (!player->isLockMove()) player->LockMove(true);
    }
    if (IBoundedEnemy* bounded = BoundedEnemy()) bounded->RunBack();
}
