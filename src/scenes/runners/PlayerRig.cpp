#include "scenes/runners/PlayerRig.h"

#include "flow/GameManager.h"
#include "runners/PlayerController.h"
#include "scenes/art/ArtMaterials.h"
#include "scenes/runners/BoundsProbe.h"
#include "scenes/runners/RunnerEffects.h"
#include "scenes/runners/RunnerParts.h"
#include "scenes/templates/ArrowTemplates.h"

namespace {

using engine::GameObject;

constexpr engine::Color kHpGreen{0.3f, 0.95f, 0.4f};
constexpr engine::Color kSeeThrough{1.0f, 1.0f, 1.0f, 0.35f};

// Speeds in units per second on maps a few units across. Chasers run at 0.85 and the hunted
// enemy at 0.9, so the player outruns either on the flat and loses ground on walls and in mud.
void Tune(PlayerController& player) {
    player.speedDefault = 1.0f;
    player.speedClimb = 0.8f;    // up a wall at half of it; also the slowdown while hitting the hunted enemy
    player.speedPursuer = 1.2f;  // catches the 0.9 hunted enemy between its pickups
    // A vault starts about 0.3 before a 0.15 wall that is 0.1 thick: a 2.5 impulse (a 0.32 arc)
    // at 1.6 forward is above the wall from the body's first touch of it to its last.
    player.force_OverWall = 2.5f;
    player.speed_JumpOverWall = 0.6f;
    player.force_onWall = 1.2f;  // a small hop off a wall top, then the fall
    // The new-item notice promises the enemies lose sight of the player for 5 seconds.
    player.timeDelayInvisible = 5.0f;
}

void DressForInvisibility(PlayerController& player, const Art::RunnerModel& model) {
    player.meshRendererBase = model.body;
    player.meshRendererCostomer = model.costume;
    player.materialBase = model.body->material;
    player.materialBaseAlpha = Art::SolidMaterial("runner_body_alpha", kSeeThrough);
    player.materialCostomerAlpha = Art::SolidMaterial("runner_costume_alpha", kSeeThrough);
}

}  // namespace

GameObject* BuildPlayer(GameManager& manager, const PlayerLinks& links) {
    GameObject* root = GameObject::Create("Player");
    root->SetTag("Player");
    auto* player = root->AddComponent<PlayerController>();
    const RunnerParts parts = BuildRunnerParts(root, *player, Art::PlayerLook(), kHpGreen, links.ghostTemplate);
    parts.events->playerController = player;
    // On the menu the runner faces the close-up camera; running turns the model back to zero.
    parts.model.model->transform()->SetLocalEulerAngles({0, 180, 0});
    // Shown once the level makes the player the runner.
    parts.hpBar.panel->SetActive(false);

    engine::Transform* at = root->transform();
    player->gameManager = &manager;
    player->basePlayer = parts.model.model->transform();
    player->joystick = links.joystick;
    player->mainUICanvas = links.mainUICanvas;
    player->canvasHp = parts.hpBar.panel;
    player->animAttack = RunnerEffects::BuildHurtFlash(at);
    player->effSmokeRun = RunnerEffects::BuildRunSmoke(at);
    player->effSmokeGround = RunnerEffects::BuildLandingSmoke(at);
    player->arrowPointerTemplate = BuildGemArrowTemplate()->GetComponent<ArrowPointerController>();
    player->arrowEnemyTemplate = BuildEnemyArrowTemplate()->GetComponent<ArrowPointerController>();
    DressForInvisibility(*player, parts.model);
    Tune(*player);
    BuildBoundsProbe(root, *player);

    manager.player = root;
    manager.baseCharacter = parts.model.baseBody;
    manager.skinnedMeshPlayer = parts.model.costume;
    return root;
}
