/*
 * Numbers an enemy as it awakes: it scans the GameManager's list and takes the next id above the
 * highest there. Without an Enemy or a manager it logs and leaves the id alone.
 */
#include "scenes/runners/EnemyNumber.h"

#include "flow/GameManager.h"
#include "platform/log/Log.h"
#include "runners/Enemy.h"

#include <algorithm>

void EnemyNumber::Awake() {
    Enemy* self = GetComponent<Enemy>();
    const GameManager* manager = GameManager::Instance();
    if (!self || !manager) {
        engine::Log::Info("EnemyNumber: {} needs an Enemy and a GameManager; its idEnemy stays {}",
                          gameObject()->name(), self ? self->idEnemy : 0);
        return;
    }
    // An empty list gives 0; ids 0 and 2 give 3, so gaps stay unfilled.
    int highest = -1;
    for (const auto& object : manager->enemys) {
        const Enemy* other = object ? object->GetComponent<Enemy>() : nullptr;
        if (other && other != self) highest = std::max(highest, other->idEnemy);
    }
    self->idEnemy = highest + 1;
}
