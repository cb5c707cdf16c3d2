/*
 * Finds taken pickups by comparing two snapshots of the manager's lists, the previous one and the
 * current one. Whatever has gone missing bursts at its last recorded position, since the object
 * itself may no longer exist.
 */
#include "scenes/feedback/PickupBurst.h"

#include "flow/GameManager.h"
#include "scenes/art/GameSounds.h"

#include <algorithm>

void PickupBurst::LateUpdate() {
    const GameManager* manager = GameManager::Instance();
    if (!manager) return;
    now_.clear();
    for (auto [list, gem] : {std::pair{manager->listsDiamond.get(), true}, std::pair{manager->listsItem.get(), false}}) {
        if (!list) continue;
        for (const auto& object : *list) {
            if (object) now_.push_back({object.get(), object->transform()->position(), gem});
        }
    }
    // Outside a running level, lists can empty without any burst, yet the snapshot below is still
    // renewed.
    if (manager->gameState == GameState::GameStart) {
        for (const Seen& before : seen_) {
            const bool still = std::any_of(now_.begin(), now_.end(), [&](const Seen& s) { return s.object == before.object; });
            if (!still) Burst(before);
        }
    }
    // Swapping reuses both buffers; now_ is cleared on the next pass.
    std::swap(seen_, now_);
}

void PickupBurst::Burst(const Seen& taken) {
    engine::ParticleSystem* burst = (taken.gem ? gemBurst : itemBurst).get();
    if (burst) {
        burst->transform()->SetPosition(taken.position);
        burst->Play();
    }
    if (sound) sound->PlayOneShot(engine::GameClip(taken.gem ? engine::GameSound::Gem : engine::GameSound::Pickup));
}
