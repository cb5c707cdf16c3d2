#include "scenes/runners/EnemyRig.h"

#include "map/TriggerLockMove.h"
#include "runners/Enemy.h"
#include "scenes/runners/EnemyNumber.h"
#include "scenes/runners/RunnerParts.h"

namespace {

constexpr engine::Color kHpRed{1.0f, 0.3f, 0.25f};
// The hooded red costume: the closest to the enemies' look for their ghost copies.
constexpr int kGhostCostume = 3;

void Tune(Enemy& enemy) {
    // A chaser ramps up to 0.85, a little under the player's 1, so it is escaped on the flat and
    // closes in when the player climbs, slides or stands in mud; three of them cut corners.
    enemy.speedPursuer = 0.85f;
    // The hunted enemy keeps its start speed (its own speed rules never apply), under the
    // chasing player's 1.2.
    enemy.speedDefault = 0.9f;
    enemy.speed = 0.9f;
    enemy.speedClimb = 0.8f;  // up a wall at half of it; also its speed while striking and after a slide
    // One impulse for the jump down and the vault. At a chaser's 0.85 a vault from a jump zone
    // reaches the 0.15 wall about 0.4 s later: 2.5 is still above it then, and lands on the thin
    // wall or past it.
    enemy.heigh_Jump = 2.5f;
    // After a climb the enemy stands just inside the edge it came over, and its next step's jump
    // check looks along this yaw before it re-aims: pointing back over that edge, it would jump
    // back down. Along x suits the climbs over the walls that run across the maps' long z axis,
    // the common case; only climbs heading -x turn back.
    enemy.directionCapsule = 90.0f;
    enemy.idCharacter = kGhostCostume;
}

}  // namespace

engine::GameObject* BuildEnemyTemplate(engine::GameObject* ghostTemplate) {
    engine::GameObject* root = engine::GameObject::CreateTemplate("Enemy");
    root->SetTag("enermy");
    auto* enemy = root->AddComponent<Enemy>();
    const RunnerParts parts = BuildRunnerParts(root, *enemy, Art::EnemyLook(), kHpRed, ghostTemplate);
    parts.events->enemy = enemy;
    // Only the hunted enemy of a "Catch" level shows its bar.
    parts.hpBar.bar->SetActive(false);
    Tune(*enemy);
    root->AddComponent<TriggerLockMove>()->enemy = enemy;
    root->AddComponent<EnemyNumber>();
    return root;
}
